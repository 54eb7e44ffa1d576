<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Assistant</name>
    <message numerus="yes">
        <source>Meld the %1 for %n points.</source>
        <translation>
            <numerusform>Poser les %1 pour %n point.</numerusform>
            <numerusform>Poser les %1 pour %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meld the %1 of %2 for %n points.</source>
        <translation>
            <numerusform>Poser les %1 de %2 pour %n point.</numerusform>
            <numerusform>Poser les %1 de %2 pour %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>You took the %1, but it cannot be melded</source>
        <translation>Vous avez pris la carte %1, mais elle ne peut pas être posée</translation>
    </message>
    <message>
        <source>Quorvane Assistant - Error</source>
        <translation>Assistant de Quorvane - Erreur</translation>
    </message>
    <message>
        <source>You need to complete your turn</source>
        <translation>Vous devez finir votre tour</translation>
    </message>
    <message>
        <source>(The %1 was added from the stock)</source>
        <translation>(La carte %1 a été piochée)</translation>
    </message>
    <message>
        <source>You could...</source>
        <translation>Vous pourriez...</translation>
    </message>
    <message>
        <source>Undo the unfinished meld</source>
        <translation>Annuler la combinaison inachevée</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Take a new card from the stock</source>
        <translation>Piocher une nouvelle carte</translation>
    </message>
    <message>
        <source>Take the %1</source>
        <translation>Prendre la carte %1</translation>
    </message>
    <message>
        <source>Discard the new card or the %1</source>
        <translation>Défausser la carte piochée ou la carte %1</translation>
    </message>
    <message>
        <source>Discard the %1</source>
        <translation>Défausser la carte %1</translation>
    </message>
    <message>
        <source>... and you&apos;re out!</source>
        <translation>... et vous êtes sorti&#xa0;!</translation>
    </message>
    <message>
        <source>Quorvane Assistant (Continued)</source>
        <translation>Assistant de Quorvane (suite)</translation>
    </message>
    <message>
        <source>Quorvane Assistant</source>
        <translation>Assistant de Quorvane</translation>
    </message>
    <message>
        <source>Quorvane  Assistant</source>
        <translation>Assistant de Quorvane</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>You know that the opponent holds:</source>
        <translation>Vous savez que l&apos;adversaire a en main&#xa0;:</translation>
    </message>
    <message>
        <source>The opponent knows you hold:</source>
        <translation>L&apos;adversaire sait que vous avez en main&#xa0;:</translation>
    </message>
    <message>
        <source>You have not yet seen:</source>
        <translation>Vous n&apos;avez pas encore vu&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing seen to recall</source>
        <translation>Rien de vu à rappeler</translation>
    </message>
    <message>
        <source>Nothing unseen to deduce</source>
        <translation>Rien de caché à déduire</translation>
    </message>
    <message>
        <source>Recall seen cards, or deduce unseen cards?</source>
        <translation>Rappeler les cartes vues, ou déduire les cartes cachées&#xa0;?</translation>
    </message>
    <message>
        <source>Di: Initial discard from stock

Do: Discarded by opponent
Dp: Discarded by player

Os: Seen taken by opponent

Ps: Seen taken by player
Pu: Unseen in player hand

Mo: Melded by opponent
Mp: Melded by player

 -  Unseen (in stock or opponent hand)</source>
        <translation>Di&#xa0;: première carte retournée de la pioche

Do&#xa0;: défaussée par l&apos;adversaire
Dp&#xa0;: défaussée par vous

Os&#xa0;: vue prise par l&apos;adversaire

Ps&#xa0;: vue prise par vous
Pu&#xa0;: piochée par vous, pas vue

Mo&#xa0;: posée par l&apos;adversaire
Mp&#xa0;: posée par vous

 -  pas vue (pioche ou main de l&apos;adversaire)</translation>
    </message>
    <message>
        <source>Finishing Round</source>
        <translation>Fin de la manche</translation>
    </message>
    <message>
        <source>If you didn&apos;t want to take discards after all, click on the stock (where the red cross is).</source>
        <translation>Si finalement vous ne vouliez pas prendre dans la défausse, cliquez sur la pioche (là où est la croix rouge).</translation>
    </message>
    <message>
        <source>Otherwise meld cards and discard from your hand to end the game</source>
        <translation>Sinon posez des cartes et défaussez-en une de votre main pour finir la partie</translation>
    </message>
    <message>
        <source>Take A Card</source>
        <translation>Prenez une carte</translation>
    </message>
    <message>
        <source>Take a new card from the stock.</source>
        <translation>Piochez une nouvelle carte.</translation>
    </message>
    <message>
        <source>Take a new card from the stock.  Alternatively, you may take the last card of the discard heap.</source>
        <translation>Piochez une nouvelle carte.  Vous pouvez aussi prendre la dernière carte de la défausse.</translation>
    </message>
    <message>
        <source>Or you may select any discard, if you are able to meld it on this turn.</source>
        <translation>Vous pouvez aussi choisir n&apos;importe quelle carte de la défausse, si vous pouvez la poser à ce tour.</translation>
    </message>
    <message>
        <source>Your Turn To Play</source>
        <translation>À vous de jouer</translation>
    </message>
    <message>
        <source>You must meld the discard you selected.  Select more of your cards to create a new meld, or add this card to an existing meld.</source>
        <translation>Vous devez poser la carte de la défausse que vous avez choisie.  Sélectionnez d&apos;autres cartes pour une nouvelle combinaison, ou rajoutez cette carte sur une combinaison de la table.</translation>
    </message>
    <message>
        <source>You must meld the discard you selected.  Select more of your cards to create a new meld.</source>
        <translation>Vous devez poser la carte de la défausse que vous avez choisie.  Sélectionnez d&apos;autres cartes pour une nouvelle combinaison.</translation>
    </message>
    <message>
        <source>Or &quot;Undo&quot; to start your turn over.</source>
        <translation>Ou «&#xa0;Annuler&#xa0;» pour recommencer votre tour.</translation>
    </message>
    <message>
        <source>You must discard your last card.</source>
        <translation>Vous devez défausser votre dernière carte.</translation>
    </message>
    <message>
        <source>You are not &quot;born&quot; until you have taken and melded from the discard pile.</source>
        <translation>Vous n&apos;êtes pas «&#xa0;né&#xa0;» tant que vous n&apos;avez pas pris et posé des cartes de la défausse.</translation>
    </message>
    <message>
        <source>However, taking the last discard (as an alternative to taking a new card from the stock) doesn&apos;t count.</source>
        <translation>Mais prendre la dernière carte de la défausse (au lieu de piocher) ne compte pas.</translation>
    </message>
    <message>
        <source>If you wish, select more of your cards for melding. Then click on an existing meld, or on the mat for a new meld.</source>
        <translation>Si vous le voulez, sélectionnez d&apos;autres cartes à poser. Puis cliquez sur une combinaison de la table, ou sur le tapis pour une nouvelle combinaison.</translation>
    </message>
    <message>
        <source>Select more of your cards for melding, then click on the mat to execute the meld.</source>
        <translation>Sélectionnez d&apos;autres cartes à poser, puis cliquez sur le tapis pour poser la combinaison.</translation>
    </message>
    <message>
        <source>Click on the mat to execute the meld.</source>
        <translation>Cliquez sur le tapis pour poser la combinaison.</translation>
    </message>
    <message>
        <source>Or left-click on each of the highlighted cards to deselect them, and then discard one of your cards.</source>
        <translation>Ou cliquez sur chacune des cartes en évidence pour la désélectionner, puis défaussez une de vos cartes.</translation>
    </message>
    <message>
        <source>You cannot meld because you have not yet been &quot;born&quot;.</source>
        <translation>Vous ne pouvez pas poser car vous n&apos;êtes pas encore «&#xa0;né&#xa0;».</translation>
    </message>
    <message>
        <source>Discard one of your cards to end your turn.</source>
        <translation>Défaussez une de vos cartes pour finir votre tour.</translation>
    </message>
    <message>
        <source>Select three or more cards to make a new meld, or select one or more cards to add to an existing meld.</source>
        <translation>Sélectionnez trois cartes ou plus pour une nouvelle combinaison, ou une carte ou plus à rajouter sur une combinaison de la table.</translation>
    </message>
    <message>
        <source>Select three or more cards to make a new meld.</source>
        <translation>Sélectionnez trois cartes ou plus pour une nouvelle combinaison.</translation>
    </message>
    <message>
        <source>Or discard one of your cards to end your turn.</source>
        <translation>Ou défaussez une de vos cartes pour finir votre tour.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistant</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;AutoPlayer</source>
        <translation>Joueur &amp;automatique</translation>
    </message>
    <message>
        <source>&amp;Change Players...</source>
        <translation>&amp;Changer de joueur...</translation>
    </message>
    <message>
        <source>&amp;Restart Round</source>
        <translation>&amp;Recommencer la manche</translation>
    </message>
    <message>
        <source>Re&amp;deal Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Reset Score&amp;board</source>
        <translation>Remettre les scores à &amp;zéro</translation>
    </message>
    <message>
        <source>&amp;Save Scoreboard</source>
        <translation>&amp;Enregistrer les scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>S&amp;wap Cards</source>
        <translation>É&amp;changer les cartes</translation>
    </message>
    <message>
        <source>&amp;Music Playing</source>
        <translation>&amp;Musique en cours</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Round Scores</source>
        <translation>Scores des &amp;manches</translation>
    </message>
    <message>
        <source>&amp;Game Scores</source>
        <translation>Scores des &amp;parties</translation>
    </message>
    <message>
        <source>&amp;League Table</source>
        <translation>&amp;Classement</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>Pa&amp;lmarès</translation>
    </message>
    <message>
        <source>Toggle Rules/&amp;Bonuses</source>
        <translation>Panneau Règles/&amp;Bonus</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Ple&amp;in écran</translation>
    </message>
    <message>
        <source>&amp;Progress Chart...</source>
        <translation>&amp;Graphique de progression...</translation>
    </message>
    <message>
        <source>&amp;Assist</source>
        <translation>A&amp;ssistant</translation>
    </message>
    <message>
        <source>&amp;Explain</source>
        <translation>&amp;Expliquer</translation>
    </message>
    <message>
        <source>&amp;Suggest</source>
        <translation>&amp;Suggérer</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>&amp;Rappel</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>Ré&amp;partition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Help On Help</source>
        <translation>&amp;Aide sur l&apos;aide</translation>
    </message>
    <message>
        <source>Main &amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Search Topics</source>
        <translation>&amp;Rechercher un sujet</translation>
    </message>
    <message>
        <source>ReadMe &amp;File (Halberin)</source>
        <translation>Fichier Lisez-&amp;moi (Halberin)</translation>
    </message>
    <message>
        <source>&amp;ReadMe File (Quorvane)</source>
        <translation>&amp;Fichier Lisez-moi (Quorvane)</translation>
    </message>
    <message>
        <source>&amp;Halberin Home Page (Internet)</source>
        <translation>Page d&apos;a&amp;ccueil de Halberin (Internet)</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>À &amp;propos de Quorvane</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Défausser</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Music Playing</source>
        <translation>Musique en cours</translation>
    </message>
    <message>
        <source>Change Players</source>
        <translation>Changer de joueur</translation>
    </message>
    <message>
        <source>Change Skill</source>
        <translation>Changer de niveau</translation>
    </message>
    <message>
        <source>Round Scores</source>
        <translation>Scores des manches</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Scores des parties</translation>
    </message>
    <message>
        <source>Progress Chart...</source>
        <translation>Graphique de progression...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>Défausser %1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn to start first</source>
        <translation>À l&apos;adversaire de commencer</translation>
    </message>
    <message>
        <source>Your turn to start first</source>
        <translation>À vous de commencer</translation>
    </message>
    <message>
        <source>You won the cut for deal

Opponent&apos;s turn to start first</source>
        <translation>Vous avez gagné la coupe

À l&apos;adversaire de commencer</translation>
    </message>
    <message>
        <source>Opponent won the cut for deal

Your turn to start first</source>
        <translation>L&apos;adversaire a gagné la coupe

À vous de commencer</translation>
    </message>
    <message>
        <source>Game %1 - Round %2</source>
        <translation>Partie %1 - Manche %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>You Can&apos;t Do That</source>
        <translation>Coup impossible</translation>
    </message>
    <message>
        <source>You Tied This Game</source>
        <translation>Partie à égalité</translation>
    </message>
    <message>
        <source>You Tied This Round</source>
        <translation>Manche à égalité</translation>
    </message>
    <message>
        <source>You Won This Game</source>
        <translation>Vous avez gagné cette partie</translation>
    </message>
    <message>
        <source>You Won This Round</source>
        <translation>Vous avez gagné cette manche</translation>
    </message>
    <message>
        <source>You Lost This Game</source>
        <translation>Vous avez perdu cette partie</translation>
    </message>
    <message>
        <source>You Lost This Round</source>
        <translation>Vous avez perdu cette manche</translation>
    </message>
    <message>
        <source>All cards have been drawn
Do you want to take discards?</source>
        <translation>Toutes les cartes ont été piochées
Voulez-vous prendre dans la défausse&#xa0;?</translation>
    </message>
    <message>
        <source>No More Cards</source>
        <translation>Plus de cartes</translation>
    </message>
    <message>
        <source>End Of Round %1</source>
        <translation>Fin de la manche %1</translation>
    </message>
    <message>
        <source>%1

     Play Another?</source>
        <translation>%1

     Une autre partie&#xa0;?</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>END OF GAME %1</source>
        <translation>FIN DE LA PARTIE %1</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Restart Round</source>
        <translation>Recommencer la manche</translation>
    </message>
    <message>
        <source>Redeal Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Cannot enable Speak-To-Me

Check speech file definitions</source>
        <translation>Impossible d&apos;activer la parole

Vérifiez les fichiers de la parole</translation>
    </message>
    <message>
        <source>Unable to load Speech Dictionary File</source>
        <translation>Impossible de charger le dictionnaire de la parole</translation>
    </message>
    <message>
        <source>Unable to load Sound Font File</source>
        <translation>Impossible de charger le fichier de police de voix</translation>
    </message>
    <message>
        <source>Cannot find file: %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quorvane Cannot Change Card Size</source>
        <translation>Quorvane ne peut pas changer la taille des cartes</translation>
    </message>
    <message>
        <source>To correctly adjust font sizes for good appearance at your resolution setting,
Quorvane needs to use the &quot;Small Fonts&quot; and &quot;MS Sans Serif&quot; fonts.

Because either or both of these have been removed from your system,
or because non-TrueType fonts have been disabled, this is not possible.

Please rectify the installation of these fonts for proper display of text.</source>
        <translation>Pour bien ajuster la taille des polices à votre résolution d&apos;écran,
Quorvane a besoin des polices «&#xa0;Small Fonts&#xa0;» et «&#xa0;MS Sans Serif&#xa0;».

L&apos;une d&apos;elles au moins a été retirée de votre système,
ou les polices non TrueType ont été désactivées&#xa0;: ce n&apos;est donc pas possible.

Corrigez l&apos;installation de ces polices pour un bon affichage du texte.</translation>
    </message>
    <message>
        <source>Quorvane Error - Cannot adjust font</source>
        <translation>Erreur de Quorvane - Impossible d&apos;ajuster la police</translation>
    </message>
    <message>
        <source>Can no longer find file: %1

Adjust Screen Preferences.</source>
        <translation>Fichier introuvable&#xa0;: %1

Réglez les préférences de l&apos;écran.</translation>
    </message>
    <message>
        <source>Missing Main Effect File</source>
        <translation>Fichier de l&apos;effet de tapis introuvable</translation>
    </message>
    <message>
        <source>Can no longer find  file: %1

Adjust Screen Preferences.</source>
        <translation>Fichier introuvable&#xa0;: %1

Réglez les préférences de l&apos;écran.</translation>
    </message>
    <message>
        <source>Missing Table Effect File</source>
        <translation>Fichier de l&apos;effet de table introuvable</translation>
    </message>
    <message>
        <source>Do you want to end the round?</source>
        <translation>Voulez-vous terminer la manche&#xa0;?</translation>
    </message>
    <message>
        <source>The %1 is meldable

Are you sure you want to discard it?</source>
        <translation>La carte %1 peut être posée

Voulez-vous vraiment la défausser&#xa0;?</translation>
    </message>
    <message>
        <source>Quorvane Assistant</source>
        <translation>Assistant de Quorvane</translation>
    </message>
    <message>
        <source>Missing Music File</source>
        <translation>Fichier de musique introuvable</translation>
    </message>
    <message>
        <source>No SoundFont was found, so the music cannot play.

Install the instruments for MIDI music (a General MIDI SoundFont, such as the package fluid-soundfont-gm or timgm6mb-soundfont), or name a SoundFont file in the SDL_SOUNDFONTS environment variable, and start the game again.</source>
        <translation>Aucune SoundFont n&apos;a été trouvée&#xa0;: la musique ne peut pas jouer.

Installez les instruments de la musique MIDI (une SoundFont General MIDI, comme le paquet fluid-soundfont-gm ou timgm6mb-soundfont), ou indiquez un fichier SoundFont dans la variable d&apos;environnement SDL_SOUNDFONTS, puis relancez le jeu.</translation>
    </message>
    <message>
        <source>Can no longer find MIDI file: %1

Adjust Music Preferences.</source>
        <translation>Fichier MIDI introuvable&#xa0;: %1

Réglez les préférences de la musique.</translation>
    </message>
    <message>
        <source>Can no longer find the music folder: %1

Adjust Music Preferences.</source>
        <translation>Dossier de musique introuvable&#xa0;: %1

Réglez les préférences de la musique.</translation>
    </message>
    <message>
        <source>You haven&apos;t defined your music file!</source>
        <translation>Vous n&apos;avez pas choisi de fichier de musique&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot Start Music</source>
        <translation>Impossible de lancer la musique</translation>
    </message>
    <message>
        <source>Music Is Off</source>
        <translation>La musique est coupée</translation>
    </message>
    <message>
        <source>Single Play</source>
        <translation>Lecture unique</translation>
    </message>
    <message>
        <source>Repeat Play</source>
        <translation>Lecture répétée</translation>
    </message>
    <message>
        <source>Cycle Play</source>
        <translation>Lecture du dossier</translation>
    </message>
    <message>
        <source>Random Play</source>
        <translation>Lecture aléatoire</translation>
    </message>
    <message>
        <source>File:     %1

Folder: %2

Mode:  %3</source>
        <translation>Fichier&#xa0;:     %1

Dossier&#xa0;: %2

Mode&#xa0;:  %3</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Music Currently Playing</source>
        <translation>Musique en cours</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do It</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>Finished.  Resume normal play.</source>
        <translation>Terminé.  Reprenez le jeu normal.</translation>
    </message>
    <message>
        <source>Quorvane AutoPlayer</source>
        <translation>Joueur automatique de Quorvane</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Deduce</source>
        <translation>Déduction</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Opponent has declined to take
cards from the discard pile</source>
        <translation>L&apos;adversaire a refusé de prendre
des cartes dans la défausse</translation>
    </message>
    <message>
        <source>%1 -  Version %2 %3</source>
        <translation>%1 -  Version %2 %3</translation>
    </message>
    <message>
        <source>an unknown compiler</source>
        <translation>un compilateur inconnu</translation>
    </message>
    <message>
        <source>Built with %1 for %2, with %3.

%4 is free software under the GNU General Public License, version 3 or later.

It uses Qt (GNU LGPL 3), SDL 2 and SDL_mixer (zlib licence), FluidSynth (GNU LGPL 2.1), eSpeak NG (GNU GPL 3), libwmf (GNU LGPL 2), the TimGM6mb SoundFont (GNU GPL 2) and the URW base 35 fonts (GNU AGPL 3 with a font exception). Thanks to their authors.</source>
        <translation>Compilé avec %1 pour %2, avec %3.

%4 est un logiciel libre sous licence publique générale GNU, version 3 ou ultérieure.

Il utilise Qt (GNU LGPL 3), SDL 2 et SDL_mixer (licence zlib), FluidSynth (GNU LGPL 2.1), eSpeak NG (GNU GPL 3), libwmf (GNU LGPL 2), la SoundFont TimGM6mb (GNU GPL 2) et les polices URW base 35 (GNU AGPL 3 avec exception pour les polices). Merci à leurs auteurs.</translation>
    </message>
    <message>
        <source>Unable to access Internet</source>
        <translation>Impossible d&apos;accéder à Internet</translation>
    </message>
    <message>
        <source>Unable to find %1</source>
        <translation>Impossible de trouver %1</translation>
    </message>
    <message>
        <source>Unable to associate %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Unable to find QUORVANE.QHC</source>
        <translation>Impossible de trouver QUORVANE.QHC</translation>
    </message>
    <message>
        <source>Read It</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Carefree</source>
        <translation>Insouciant</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Grand maître</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Small</source>
        <translation>Petites</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grandes</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Très grandes</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Agrandie</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Custom (%1 x %2)</source>
        <translation>Personnalisée (%1 x %2)</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Setting up game...</source>
        <translation>Préparation de la partie...</translation>
    </message>
    <message>
        <source>Shuffling...</source>
        <translation>Mélange...</translation>
    </message>
    <message>
        <source>Cutting for deal...</source>
        <translation>Coupe pour la donne...</translation>
    </message>
    <message>
        <source>Dealing...</source>
        <translation>Distribution...</translation>
    </message>
    <message>
        <source>Your turn.  Take a card.</source>
        <translation>À vous.  Prenez une carte.</translation>
    </message>
    <message>
        <source>Play your turn.  Meld or discard.</source>
        <translation>À vous de jouer.  Posez ou défaussez.</translation>
    </message>
    <message>
        <source>Click on a meld to add card(s).</source>
        <translation>Cliquez sur une combinaison pour rajouter.</translation>
    </message>
    <message>
        <source>Select at least three cards to meld.</source>
        <translation>Sélectionnez au moins trois cartes à poser.</translation>
    </message>
    <message>
        <source>Click on table to play new meld.</source>
        <translation>Cliquez sur la table pour poser.</translation>
    </message>
    <message>
        <source>Click on the table to play the meld.</source>
        <translation>Cliquez sur la table pour poser la combinaison.</translation>
    </message>
    <message>
        <source>Opponent is thinking...</source>
        <translation>L&apos;adversaire réfléchit...</translation>
    </message>
    <message>
        <source>End of round.</source>
        <translation>Fin de la manche.</translation>
    </message>
    <message>
        <source>End of game.</source>
        <translation>Fin de la partie.</translation>
    </message>
    <message>
        <source>Ready to start.</source>
        <translation>Prêt à commencer.</translation>
    </message>
    <message>
        <source>Loading card images...</source>
        <translation>Chargement des cartes...</translation>
    </message>
    <message>
        <source>End of AutoPlay.</source>
        <translation>Fin du jeu automatique.</translation>
    </message>
    <message>
        <source>  &lt;--- Press button to start</source>
        <translation>  &lt;--- Appuyez pour commencer</translation>
    </message>
    <message>
        <source>AutoPlay: Player&apos;s Hand</source>
        <translation>Jeu auto&#xa0;: main du joueur</translation>
    </message>
    <message>
        <source>AutoPlay: Opponent&apos;s Hand</source>
        <translation>Jeu auto&#xa0;: main de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Discard.  (You are not yet &quot;born&quot;.)</source>
        <translation>Défaussez.  (Vous n&apos;êtes pas encore «&#xa0;né&#xa0;».)</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Wait for your turn.</source>
        <translation>Attendez votre tour.</translation>
    </message>
    <message>
        <source>Discard to end your turn.</source>
        <translation>Défaussez pour finir votre tour.</translation>
    </message>
    <message>
        <source>There are no more cards.</source>
        <translation>Il n&apos;y a plus de cartes.</translation>
    </message>
    <message>
        <source>Select cards for melding first.</source>
        <translation>Sélectionnez d&apos;abord des cartes à poser.</translation>
    </message>
    <message>
        <source>Complete unfinished meld first.</source>
        <translation>Complétez d&apos;abord la combinaison inachevée.</translation>
    </message>
    <message>
        <source>Take a card to start your turn.</source>
        <translation>Prenez une carte pour commencer.</translation>
    </message>
    <message>
        <source>You must discard your last card.</source>
        <translation>Défaussez votre dernière carte.</translation>
    </message>
    <message>
        <source>You haven&apos;t taken a card yet.</source>
        <translation>Vous n&apos;avez pas encore pris de carte.</translation>
    </message>
    <message>
        <source>Deselect cards before discarding.</source>
        <translation>Désélectionnez avant de défausser.</translation>
    </message>
    <message>
        <source>Cannot select more than thirteen cards.</source>
        <translation>Impossible de sélectionner plus de treize cartes.</translation>
    </message>
    <message>
        <source>You must have a discardable card.</source>
        <translation>Vous devez garder une carte à défausser.</translation>
    </message>
    <message>
        <source>These cards cannot meld together.</source>
        <translation>Ces cartes ne forment pas une combinaison.</translation>
    </message>
    <message>
        <source>Selected card doesn&apos;t fit with the meld.</source>
        <translation>Cette carte ne va pas avec la combinaison.</translation>
    </message>
    <message>
        <source>Selected cards do not fit with the meld.</source>
        <translation>Ces cartes ne vont pas avec la combinaison.</translation>
    </message>
    <message>
        <source>Stock card cannot fit with the meld.</source>
        <translation>La carte piochée ne va pas avec la combinaison.</translation>
    </message>
    <message>
        <source>That discard does not fit with the meld.</source>
        <translation>Cette défausse ne va pas avec la combinaison.</translation>
    </message>
    <message>
        <source>Cannot discard the card you just took.</source>
        <translation>Impossible de rejeter la carte prise.</translation>
    </message>
    <message>
        <source>You must meld this card (or &quot;undo&quot;).</source>
        <translation>Vous devez poser cette carte (ou «&#xa0;Annuler&#xa0;»).</translation>
    </message>
    <message>
        <source>Nothing to undo (you took a new card).</source>
        <translation>Rien à annuler (vous avez pioché une carte).</translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation>Double-clic droit pour défausser.</translation>
    </message>
    <message>
        <source>Cannot meld until you have been &quot;born&quot;.</source>
        <translation>Vous ne pouvez pas poser avant d&apos;être «&#xa0;né&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot go out with an unfinished meld.</source>
        <translation>Pas de sortie avec une combinaison inachevée.</translation>
    </message>
    <message>
        <source>There is no room for another meld.</source>
        <translation>Plus de place pour une autre combinaison.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Game %1</source>
        <translation>Partie %1</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Cut Again</source>
        <translation>Nouvelle coupe</translation>
    </message>
    <message>
        <source>Your deal.</source>
        <translation>À vous de donner.</translation>
    </message>
    <message>
        <source>My deal.</source>
        <translation>À moi de donner.</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>I start Game %1</source>
        <translation>Je commence la partie %1</translation>
    </message>
    <message>
        <source>You start Game %1</source>
        <translation>Vous commencez la partie %1</translation>
    </message>
    <message>
        <source>I start Round %1</source>
        <translation>Je commence la manche %1</translation>
    </message>
    <message>
        <source>You start Round %1</source>
        <translation>Vous commencez la manche %1</translation>
    </message>
    <message>
        <source>Wait for your turn.</source>
        <translation>Attendez votre tour.</translation>
    </message>
    <message>
        <source>You must discard.</source>
        <translation>Vous devez défausser.</translation>
    </message>
    <message>
        <source>No more cards.</source>
        <translation>Plus de cartes.</translation>
    </message>
    <message>
        <source>Select cards first.</source>
        <translation>Sélectionnez d&apos;abord des cartes.</translation>
    </message>
    <message>
        <source>Unfinished meld.</source>
        <translation>Combinaison inachevée.</translation>
    </message>
    <message>
        <source>Take a card.</source>
        <translation>Prenez une carte.</translation>
    </message>
    <message>
        <source>Dee select cards first.</source>
        <translation>Désélectionnez d&apos;abord les cartes.</translation>
    </message>
    <message>
        <source>Too many cards.</source>
        <translation>Trop de cartes.</translation>
    </message>
    <message>
        <source>In valid meld.</source>
        <translation>Combinaison non valable.</translation>
    </message>
    <message>
        <source>Discard another.</source>
        <translation>Défaussez-en une autre.</translation>
    </message>
    <message>
        <source>You must meld this card..</source>
        <translation>Vous devez poser cette carte.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation>Double-clic droit pour défausser.</translation>
    </message>
    <message>
        <source>You are not born.</source>
        <translation>Vous n&apos;êtes pas né.</translation>
    </message>
    <message>
        <source>No room for a meld.</source>
        <translation>Pas de place pour une combinaison.</translation>
    </message>
    <message>
        <source>Thee stock is empty, do you want discards?</source>
        <translation>La pioche est vide, voulez-vous la défausse&#xa0;?</translation>
    </message>
    <message>
        <source>You won round %1</source>
        <translation>Vous avez gagné la manche %1</translation>
    </message>
    <message>
        <source>I won round %1</source>
        <translation>J&apos;ai gagné la manche %1</translation>
    </message>
    <message>
        <source>We tied round %1</source>
        <translation>Égalité dans la manche %1</translation>
    </message>
    <message>
        <source>We tied game %1 with %2 each.</source>
        <translation>Égalité dans la partie %1, %2 partout.</translation>
    </message>
    <message>
        <source>I won game %1 by %2 rounds to %3</source>
        <translation>J&apos;ai gagné la partie %1, %2 manches à %3</translation>
    </message>
    <message>
        <source>You won game %1 by %2 rounds to %3</source>
        <translation>Vous avez gagné la partie %1, %2 manches à %3</translation>
    </message>
    <message>
        <source>I won game %1 by %2 points.</source>
        <translation>J&apos;ai gagné la partie %1 avec %2 points d&apos;avance.</translation>
    </message>
    <message>
        <source>You won game %1 by %2 points.</source>
        <translation>Vous avez gagné la partie %1 avec %2 points d&apos;avance.</translation>
    </message>
    <message>
        <source>%1. . . . Play another?</source>
        <translation>%1. . . . On en refait une&#xa0;?</translation>
    </message>
    <message>
        <source>End the round?</source>
        <translation>Terminer la manche&#xa0;?</translation>
    </message>
    <message>
        <source>%1 points.</source>
        <translation>%1 points.</translation>
    </message>
    <message>
        <source>You are sure?</source>
        <translation>Vous êtes sûr&#xa0;?</translation>
    </message>
    <message>
        <source>I would do this.</source>
        <translation>Voici ce que je ferais.</translation>
    </message>
    <message>
        <source>And now this.</source>
        <translation>Et maintenant ceci.</translation>
    </message>
    <message>
        <source>Resume normal play.</source>
        <translation>Reprenez le jeu normal.</translation>
    </message>
    <message>
        <source>%1 . . . .%2</source>
        <translation>%1 . . . .%2</translation>
    </message>
    <message>
        <source>I score %1 points.</source>
        <translation>Je marque %1 points.</translation>
    </message>
    <message>
        <source>and another%1</source>
        <translation>et encore %1</translation>
    </message>
    <message>
        <source>I have finished.</source>
        <translation>J&apos;ai fini.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Cut for deal.</source>
        <translation>Coupez pour la donne.</translation>
    </message>
    <message>
        <source>Press button to start</source>
        <translation>Appuyez sur le bouton pour commencer</translation>
    </message>
    <message>
        <source>These are your options.</source>
        <translation>Voici ce que vous pouvez faire.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Starting music...</source>
        <translation>Lancement de la musique...</translation>
    </message>
    <message>
        <source>Loading Quorvane...</source>
        <translation>Chargement de Quorvane...</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>Jokers</source>
        <translation>Jokers</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Tie!</source>
        <translation>Égalité&#xa0;!</translation>
    </message>
    <message>
        <source>Cut
Again</source>
        <translation>Nouvelle
coupe</translation>
    </message>
    <message>
        <source>Player
deals.</source>
        <translation>Vous
donnez.</translation>
    </message>
    <message>
        <source>Opponent
starts.</source>
        <translation>L&apos;adversaire
commence.</translation>
    </message>
    <message>
        <source>Player
starts.</source>
        <translation>Vous
commencez.</translation>
    </message>
    <message>
        <source>Opponent
deals.</source>
        <translation>L&apos;adversaire
donne.</translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Votre main, %n carte</numerusform>
            <numerusform>Votre main, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opponent&apos;s hand, %n card(s)</source>
        <translation>
            <numerusform>Main de l&apos;adversaire, %n carte</numerusform>
            <numerusform>Main de l&apos;adversaire, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard pile, %n card(s)</source>
        <translation>
            <numerusform>Défausse, %n carte</numerusform>
            <numerusform>Défausse, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stock, %n card(s)</source>
        <translation>
            <numerusform>Pioche, %n carte</numerusform>
            <numerusform>Pioche, %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>Meld %1: empty</source>
        <translation>Combinaison %1&#xa0;: vide</translation>
    </message>
    <message>
        <source>the opponent&apos;s</source>
        <translation>de l&apos;adversaire</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>à vous</translation>
    </message>
    <message>
        <source>yours and the opponent&apos;s</source>
        <translation>à vous et à l&apos;adversaire</translation>
    </message>
    <message numerus="yes">
        <source>Meld %1, %2: unfinished, %n card(s)</source>
        <translation>
            <numerusform>Combinaison %1, %2&#xa0;: inachevée, %n carte</numerusform>
            <numerusform>Combinaison %1, %2&#xa0;: inachevée, %n cartes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meld %1, %2: group of %3, %n card(s)</source>
        <translation>
            <numerusform>Combinaison %1, %2&#xa0;: série de %3, %n carte</numerusform>
            <numerusform>Combinaison %1, %2&#xa0;: série de %3, %n cartes</numerusform>
        </translation>
    </message>
    <message>
        <source>Meld %1, %2: run of %3, %4 to %5</source>
        <translation>Combinaison %1, %2&#xa0;: suite à %3, %4 à %5</translation>
    </message>
    <message numerus="yes">
        <source>Melds, %n meld(s)</source>
        <translation>
            <numerusform>Combinaisons, %n combinaison</numerusform>
            <numerusform>Combinaisons, %n combinaisons</numerusform>
        </translation>
    </message>
    <message>
        <source>Table, for a new meld</source>
        <translation>Table, pour une nouvelle combinaison</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, sélectionné</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Opponent takes a card from the stock</source>
        <translation>L&apos;adversaire pioche une carte</translation>
    </message>
    <message>
        <source>Opponent takes %1 from the pile</source>
        <translation>L&apos;adversaire prend dans la défausse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Opponent melds %1</source>
        <translation>L&apos;adversaire pose&#xa0;: %1</translation>
    </message>
    <message>
        <source>Opponent lays off %1 on meld %2</source>
        <translation>L&apos;adversaire rajoute sur la combinaison %2&#xa0;: %1</translation>
    </message>
    <message>
        <source>Opponent discards %1</source>
        <translation>L&apos;adversaire défausse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Initial discard from stock</source>
        <translation>Première carte retournée de la pioche</translation>
    </message>
    <message>
        <source>Discarded by opponent</source>
        <translation>Défaussée par l&apos;adversaire</translation>
    </message>
    <message>
        <source>Discarded by player</source>
        <translation>Défaussée par le joueur</translation>
    </message>
    <message>
        <source>Seen taken by opponent</source>
        <translation>Vue prise par l&apos;adversaire</translation>
    </message>
    <message>
        <source>Seen taken by player</source>
        <translation>Vue prise par le joueur</translation>
    </message>
    <message>
        <source>Unseen in player hand</source>
        <translation>Pas vue, dans la main du joueur</translation>
    </message>
    <message>
        <source>Melded by opponent</source>
        <translation>Posée par l&apos;adversaire</translation>
    </message>
    <message>
        <source>Melded by player</source>
        <translation>Posée par le joueur</translation>
    </message>
    <message>
        <source>Unseen (in stock or opponent hand)</source>
        <translation>Pas vue (dans la pioche ou la main de l&apos;adversaire)</translation>
    </message>
    <message>
        <source>Joker (%1 row)</source>
        <translation>Joker (ligne %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Ace Low</source>
        <translation>As bas</translation>
    </message>
    <message>
        <source>Deal 7 Cards</source>
        <translation>7 cartes</translation>
    </message>
    <message>
        <source>7 Rounds</source>
        <translation>7 manches</translation>
    </message>
    <message>
        <source>5-10-15</source>
        <translation>5-10-15</translation>
    </message>
    <message>
        <source>Must Discard</source>
        <translation>Défausse finale</translation>
    </message>
    <message>
        <source>Meld Discard</source>
        <translation>Défausse à poser</translation>
    </message>
    <message>
        <source>Born To Meld</source>
        <translation>Né pour poser</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Jeu persan</translation>
    </message>
    <message>
        <source>Rank Melds</source>
        <translation>Séries seules</translation>
    </message>
    <message>
        <source>Run Melds</source>
        <translation>Suites seules</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Deux de trèfle</translation>
    </message>
    <message>
        <source>Queen Spade</source>
        <translation>Dame de pique</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Going Out</source>
        <translation>Sortie</translation>
    </message>
    <message numerus="yes">
        <source> %n Game(s)</source>
        <translation>
            <numerusform> %n partie</numerusform>
            <numerusform> %n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Quorvane by Halberin</source>
        <translation>Quorvane par Halberin</translation>
    </message>
    <message>
        <source>Quorvane by Halberin - %1:%2, %3:%4</source>
        <translation>Quorvane par Halberin - %1:%2, %3:%4</translation>
    </message>
    <message>
        <source>Cut For Deal</source>
        <translation>Coupe pour la donne</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucune)</translation>
    </message>
    <message>
        <source>Stop AutoPlay</source>
        <translation>Arrêter le jeu auto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Patientez</translation>
    </message>
    <message>
        <source>Stock:%1</source>
        <translation>Pioche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation>Pioche&#xa0;:</translation>
    </message>
    <message>
        <source>Round:%1</source>
        <translation>Manche&#xa0;: %1</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Manche&#xa0;:</translation>
    </message>
    <message>
        <source>Turn:%1</source>
        <translation>Tour&#xa0;: %1</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Tour&#xa0;:</translation>
    </message>
    <message>
        <source>Hand:%1</source>
        <translation>Main&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hand:</source>
        <translation>Main&#xa0;:</translation>
    </message>
    <message>
        <source>Net:%1</source>
        <translation>Net&#xa0;: %1</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Net&#xa0;:</translation>
    </message>
    <message>
        <source>Your score %1, opponent&apos;s score %2</source>
        <translation>Votre score %1, score de l&apos;adversaire %2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Score sheet, game %1</source>
        <translation>Feuille de marque, partie %1</translation>
    </message>
    <message>
        <source>; round %1: you %2, opponent %3</source>
        <translation>; manche %1&#xa0;: vous %2, adversaire %3</translation>
    </message>
    <message>
        <source>; totals: you %1, opponent %2</source>
        <translation>; totaux&#xa0;: vous %1, adversaire %2</translation>
    </message>
    <message>
        <source>%1,%2 won</source>
        <translation>%1, a gagné%2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Bonuses: %1</source>
        <translation>Bonus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>Règles&#xa0;: %1</translation>
    </message>
</context>
</TS>
