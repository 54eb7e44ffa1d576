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
    <name>Help</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Aide de Quorvane</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>S&amp;ommaire</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Tapez un mot à rechercher</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Quorvane Help&lt;/h1&gt;&lt;p&gt;The help file could not be opened.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Aide de Quorvane&lt;/h1&gt;&lt;p&gt;Le fichier d&apos;aide n&apos;a pas pu être ouvert.&lt;/p&gt;</translation>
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
        <translation>Terminé.  Retour à la partie normale.</translation>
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
    <message>
        <source>Display Card Distribution</source>
        <translation>Afficher la répartition des cartes</translation>
    </message>
    <message>
        <source>Initiating AutoPlay</source>
        <translation>Lancement du jeu automatique</translation>
    </message>
    <message>
        <source>The unfinished round could not be restored; a new round is dealt.</source>
        <translation>La manche inachevée n&apos;a pas pu être restaurée&#xa0;; une nouvelle manche est distribuée.</translation>
    </message>
    <message>
        <source>Card Distribution</source>
        <translation>Répartition des cartes</translation>
    </message>
    <message>
        <source>Card distribution</source>
        <translation>Répartition des cartes</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Card Distribution Legend</source>
        <translation>Légende de la répartition des cartes</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>est un lien vers rien</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message>
        <source>is a pipe</source>
        <translation>est un tube</translation>
    </message>
    <message>
        <source>is a device</source>
        <translation>est un périphérique</translation>
    </message>
    <message>
        <source>is a socket</source>
        <translation>est une socket</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>n&apos;est pas un fichier</translation>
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
    <message>
        <source>AutoPlayer</source>
        <translation>Joueur automatique</translation>
    </message>
    <message>
        <source>Select Skill Level</source>
        <translation>Choisir le niveau</translation>
    </message>
    <message>
        <source>Opponent Skill Level</source>
        <translation>Niveau de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Select Player Name</source>
        <translation>Choisir le nom du joueur</translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation>Choisir le joueur</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Change Players</source>
        <translation>Changer de joueur</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>(Unused)</source>
        <translation>(libre)</translation>
    </message>
    <message>
        <source>Save updated scoreboard for %1 first?</source>
        <translation>Enregistrer d&apos;abord le tableau des scores mis à jour de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Quorvane %1</source>
        <translation>Quorvane - %1</translation>
    </message>
    <message>
        <source>Invalid Player Name</source>
        <translation>Nom de joueur non valable</translation>
    </message>
    <message>
        <source>Please use letters and numbers only (no spaces)</source>
        <translation>N&apos;utilisez que des lettres et des chiffres (sans espace)</translation>
    </message>
    <message>
        <source>Too many characters, name ignored</source>
        <translation>Trop de caractères, nom ignoré</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Ce nom est déjà pris</translation>
    </message>
    <message>
        <source>Player List Full</source>
        <translation>Liste des joueurs pleine</translation>
    </message>
    <message>
        <source>Remove a player before adding another.</source>
        <translation>Supprimez un joueur avant d&apos;en ajouter un autre.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no scoreboard can be made for a new player.
The game goes on with the players there are, but new scores cannot be saved.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: aucun tableau des scores ne peut être créé pour un nouveau joueur.
Le jeu continue avec les joueurs existants, mais les nouveaux scores ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>of the scoreboards</source>
        <translation>des tableaux des scores</translation>
    </message>
    <message>
        <source>That name is taken by Quorvane and its AutoPlayer.
Please choose another.</source>
        <translation>Ce nom est pris par Quorvane et son joueur automatique.
Choisissez-en un autre.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no scoreboard can be made for %2.
The game goes on, but its scores cannot be saved.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: aucun tableau des scores ne peut être créé pour %2.
Le jeu continue, mais ses scores ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so the scoreboard for %2 cannot be saved.
The game goes on, but its scores cannot be saved.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1&#xa0;: le tableau des scores de %2 ne peut pas être enregistré.
Le jeu continue, mais ses scores ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>Unreadable Scoreboard File for %1</source>
        <translation>Tableau des scores de %1 illisible</translation>
    </message>
    <message>
        <source>%1 cannot be read.
The game goes on with an empty scoreboard, and that file is left as it is.</source>
        <translation>%1 ne peut pas être lu.
Le jeu continue avec un tableau des scores vide, et ce fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>%1 %2, not a scoreboard.
The game goes on with an empty scoreboard, and that file is left as it is.</source>
        <translation>%1&#xa0;: %2, pas un tableau des scores.
Le jeu continue avec un tableau des scores vide, et ce fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Do you want to reset this scoreboard?
(&quot;Yes&quot; to reset, &quot;No&quot; to exit Quorvane)</source>
        <translation>Voulez-vous remettre ce tableau des scores à zéro&#xa0;?
(«&#xa0;Oui&#xa0;» pour le remettre à zéro, «&#xa0;Non&#xa0;» pour quitter Quorvane)</translation>
    </message>
    <message>
        <source>Corrupt Scoreboard File for %1</source>
        <translation>Tableau des scores de %1 endommagé</translation>
    </message>
    <message>
        <source>The scoreboard for %1 could not be reset: the folder %2 cannot be written.
The game goes on with an empty scoreboard, and the file is left as it is.</source>
        <translation>Le tableau des scores de %1 n&apos;a pas pu être remis à zéro&#xa0;: impossible d&apos;écrire dans le dossier %2.
Le jeu continue avec un tableau des scores vide, et le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>The scoreboard for %1 could not be saved.</source>
        <translation>Le tableau des scores de %1 n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Save updated scoreboard for %1?</source>
        <translation>Enregistrer le tableau des scores mis à jour de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Scoreboard saved for %1</source>
        <translation>Tableau des scores de %1 enregistré</translation>
    </message>
    <message>
        <source>Reset Scoreboard</source>
        <translation>Remettre les scores à zéro</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>Rapidement</translation>
    </message>
    <message>
        <source>Quietly</source>
        <translation>En silence</translation>
    </message>
    <message>
        <source>Add New Player Name</source>
        <translation>Nom du nouveau joueur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove %1?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Scoreboard</source>
        <translation>Effacer le tableau des scores</translation>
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
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>Error Messages</source>
        <translation>Messages d&apos;erreur</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Feuille de marque</translation>
    </message>
    <message>
        <source>Scoreboard Wins</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Scoreboard Losses</source>
        <translation>Parties perdues</translation>
    </message>
    <message>
        <source>Opponent Melds</source>
        <translation>Combinaisons de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Dialog Background</source>
        <translation>Fond des dialogues</translation>
    </message>
    <message>
        <source>Card Highlight</source>
        <translation>Mise en évidence des cartes</translation>
    </message>
    <message>
        <source>Table color may be changed but is not displayed while Table Effect is enabled.</source>
        <translation>La couleur de la table peut être changée, mais elle ne s&apos;affiche pas tant que l&apos;effet de table est actif.</translation>
    </message>
    <message>
        <source>Mat color may be changed but is not displayed while Mat Effect is enabled.</source>
        <translation>La couleur du tapis peut être changée, mais elle ne s&apos;affiche pas tant que l&apos;effet de tapis est actif.</translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.</source>
        <translation>Pour bien voir les cartes, choisissez une couleur claire.</translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.  Select black for inverted highlighting.</source>
        <translation>Pour bien voir les cartes, choisissez une couleur claire.  Le noir donne une mise en évidence inversée.</translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.  (Black indicates inverted highlighting.)</source>
        <translation>Pour bien voir les cartes, choisissez une couleur claire.  (Le noir indique une mise en évidence inversée.)</translation>
    </message>
    <message>
        <source>This is a color test</source>
        <translation>Ceci est un essai de couleur</translation>
    </message>
    <message>
        <source>Warning: At the current 256-color system resolution setting,
the simultaneous or repeated use of different 256-color images
will likely cause incorrect color displays.

This is an unavoidable side-effect of the manner in which
256-color palettes are managed by the hardware and software
graphics sub-systems.

You are advised to select 16-color images only, or adjust your
system configuration to a color resolution greater than 256
colors.</source>
        <translation>Attention&#xa0;: avec l&apos;affichage actuel du système en 256 couleurs,
l&apos;emploi simultané ou répété de différentes images en 256 couleurs
risque de fausser l&apos;affichage des couleurs.

C&apos;est un effet inévitable de la façon dont le matériel et les
logiciels graphiques gèrent les palettes de 256 couleurs.

Nous vous conseillons de ne choisir que des images en 16 couleurs,
ou de régler votre système sur plus de 256 couleurs.</translation>
    </message>
    <message>
        <source>Warning: At the current 16-color system resolution setting,
the use of images of 256 or more colors for the Table Effect,
Mat Effect and/or Custom Card Back, will likely result in
unattractive color displays.

You are advised to select 16-color images only, or adjust your
system configuration to a color resolution greater than 256
colors.</source>
        <translation>Attention&#xa0;: avec l&apos;affichage actuel du système en 16 couleurs,
des images de 256 couleurs ou plus pour l&apos;effet de table,
l&apos;effet de tapis ou le dos personnalisé risquent de donner
des couleurs peu agréables.

Nous vous conseillons de ne choisir que des images en 16 couleurs,
ou de régler votre système sur plus de 256 couleurs.</translation>
    </message>
    <message>
        <source>The 32-bit version of Quorvane requires that one of the Drag and Drop options be selected.  This is due to graphics instability which would occur if a card display were dragged with a custom mousepointer.</source>
        <translation>La version 32 bits de Quorvane exige qu&apos;une des options de glisser-déposer soit cochée.  Faire glisser une image de carte avec un pointeur personnalisé rendrait l&apos;affichage instable.</translation>
    </message>
    <message>
        <source>(Automatic when scoring in status bar - see &quot;Screen&quot; tab)</source>
        <translation>(Automatique quand les scores sont dans la barre d&apos;état - voir l&apos;onglet «&#xa0;Écran&#xa0;»)</translation>
    </message>
    <message>
        <source>Color Display Warning</source>
        <translation>Avertissement sur l&apos;affichage des couleurs</translation>
    </message>
    <message>
        <source>Select music file before enabling music.</source>
        <translation>Choisissez un fichier de musique avant d&apos;activer la musique.</translation>
    </message>
    <message>
        <source>Cannot Enable Music</source>
        <translation>Impossible d&apos;activer la musique</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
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
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Main Window Size</source>
        <translation>Taille de la fenêtre principale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Alternative Game Scores Display Location</source>
        <translation>Autre emplacement des scores des parties</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Card &amp;&amp; Font Size</source>
        <translation>Taille des cartes et du texte</translation>
    </message>
    <message>
        <source>True Corners</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>Meld Display</source>
        <translation>Affichage des combinaisons</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Choix</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Quicker Deal</source>
        <translation>Donne rapide</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Vitesse d&apos;animation</translation>
    </message>
    <message>
        <source>Drag and Drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <source>Sound File Selection</source>
        <translation>Choix des fichiers son</translation>
    </message>
    <message>
        <source>Sound Synchronization</source>
        <translation>Synchronisation du son</translation>
    </message>
    <message>
        <source>Current Music File Selection</source>
        <translation>Fichier de musique choisi</translation>
    </message>
    <message>
        <source>Play Method</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>Voice font</source>
        <translation>Police de voix</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Phonetic Dictionary </source>
        <translation>Dictionnaire phonétique </translation>
    </message>
    <message>
        <source>AutoStart</source>
        <translation>Démarrage auto</translation>
    </message>
    <message>
        <source>AutoResume</source>
        <translation>Reprise auto</translation>
    </message>
    <message>
        <source>AutoMouse - Cards</source>
        <translation>Souris auto - Cartes</translation>
    </message>
    <message>
        <source>AutoMouse - Dialogs</source>
        <translation>Souris auto - Dialogues</translation>
    </message>
    <message>
        <source>Display Error Box</source>
        <translation>Boîte d&apos;erreur</translation>
    </message>
    <message>
        <source>No  Messages</source>
        <translation>Pas de messages</translation>
    </message>
    <message>
        <source>No Start Reminders</source>
        <translation>Pas de rappels de départ</translation>
    </message>
    <message>
        <source>No Bell</source>
        <translation>Pas de sonnerie</translation>
    </message>
    <message>
        <source>Discard Options</source>
        <translation>Options de défausse</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Stagger Hand</source>
        <translation>Main décalée</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Show Cards</source>
        <translation>Montrer les cartes</translation>
    </message>
    <message>
        <source>Color Melded Cards</source>
        <translation>Colorer les cartes posées</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Combinaisons</translation>
    </message>
    <message>
        <source>Discarding</source>
        <translation>Défausse</translation>
    </message>
    <message>
        <source>Special Card Values (melded or held)</source>
        <translation>Valeurs spéciales (cartes posées ou en main)</translation>
    </message>
    <message>
        <source>Additional Points Awarded</source>
        <translation>Points supplémentaires</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Enregistrer les préférences</translation>
    </message>
    <message>
        <source>Enable Table effect</source>
        <translation>Activer l&apos;effet de table</translation>
    </message>
    <message>
        <source>Enable Mat effect</source>
        <translation>Activer l&apos;effet de tapis</translation>
    </message>
    <message>
        <source>Suppress 3D effect</source>
        <translation>Supprimer l&apos;effet 3D</translation>
    </message>
    <message>
        <source>Hide Rules/Bonuses panel</source>
        <translation>Masquer le panneau Règles/Bonus</translation>
    </message>
    <message>
        <source>In the title bar</source>
        <translation>Dans la barre de titre</translation>
    </message>
    <message>
        <source>In the status bar (and suppress status messages)</source>
        <translation>Dans la barre d&apos;état (sans les messages d&apos;état)</translation>
    </message>
    <message>
        <source>Draw rounded corners on cards</source>
        <translation>Arrondir les coins des cartes</translation>
    </message>
    <message>
        <source>Always overlap melds at least 50%</source>
        <translation>Toujours chevaucher les combinaisons d&apos;au moins 50 %</translation>
    </message>
    <message>
        <source>Use &quot;Persian&quot; style deck (including Jokers)</source>
        <translation>Utiliser un jeu de style «&#xa0;persan&#xa0;» (avec jokers)</translation>
    </message>
    <message>
        <source>Deal seven cards (instead of thirteen)</source>
        <translation>Distribuer sept cartes (au lieu de treize)</translation>
    </message>
    <message>
        <source>Cut for deal at the start of each new game</source>
        <translation>Couper pour la donne au début de chaque partie</translation>
    </message>
    <message>
        <source>Do not deal cards individually</source>
        <translation>Ne pas distribuer les cartes une à une</translation>
    </message>
    <message>
        <source>Deal cards silently</source>
        <translation>Distribuer les cartes en silence</translation>
    </message>
    <message>
        <source>Suppress card animation</source>
        <translation>Supprimer l&apos;animation des cartes</translation>
    </message>
    <message>
        <source>Suppress card display when dragging</source>
        <translation>Ne pas afficher la carte pendant le glissement</translation>
    </message>
    <message>
        <source>Use standard mousepointer icons</source>
        <translation>Utiliser les pointeurs de souris standard</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Do not wait for silence between sounds and related actions</source>
        <translation>Ne pas attendre la fin des sons avant les actions qui suivent</translation>
    </message>
    <message>
        <source>Start dealing automatically</source>
        <translation>Distribuer automatiquement</translation>
    </message>
    <message>
        <source>Resume the previous game when starting Quorvane</source>
        <translation>Reprendre la partie précédente au lancement de Quorvane</translation>
    </message>
    <message>
        <source>Move the mouse pointer with the cards</source>
        <translation>Déplacer le pointeur avec les cartes</translation>
    </message>
    <message>
        <source>Move the mouse pointer to message boxes</source>
        <translation>Placer le pointeur sur les boîtes de message</translation>
    </message>
    <message>
        <source>Display errors as dialog boxes</source>
        <translation>Afficher les erreurs dans des boîtes de dialogue</translation>
    </message>
    <message>
        <source>Suppress Tool Tips</source>
        <translation>Supprimer les bulles d&apos;aide</translation>
    </message>
    <message>
        <source>Suppress status messages (except errors) </source>
        <translation>Supprimer les messages d&apos;état (sauf les erreurs) </translation>
    </message>
    <message>
        <source>Suppress reminders of who starts each round </source>
        <translation>Ne pas rappeler qui commence chaque manche </translation>
    </message>
    <message>
        <source>Do not sound the bell (or beep) </source>
        <translation>Ne pas sonner (ni biper) </translation>
    </message>
    <message>
        <source>Discard protect (confirm from popup menu)</source>
        <translation>Protection de la défausse (confirmer par menu)</translation>
    </message>
    <message>
        <source>Warn if card is meldable</source>
        <translation>Avertir si la carte peut être posée</translation>
    </message>
    <message>
        <source>Do not sort player&apos;s hand</source>
        <translation>Ne pas trier la main du joueur</translation>
    </message>
    <message>
        <source>When sorting, sort aces as low values</source>
        <translation>Au tri, classer les as comme cartes basses</translation>
    </message>
    <message>
        <source>When sorting, sort within suits</source>
        <translation>Au tri, trier à l&apos;intérieur des couleurs</translation>
    </message>
    <message>
        <source>Display suit groups at different height levels</source>
        <translation>Décaler la hauteur de chaque couleur</translation>
    </message>
    <message>
        <source>Quick display (do not pause)</source>
        <translation>Affichage rapide (sans pauses)</translation>
    </message>
    <message>
        <source>Suppress highlighting when discards are taken</source>
        <translation>Pas de mise en évidence des cartes prises dans la défausse</translation>
    </message>
    <message>
        <source>Suppress highlighting when stock card is taken</source>
        <translation>Pas de mise en évidence de la carte piochée</translation>
    </message>
    <message>
        <source>Display cards face up...</source>
        <translation>Montrer les cartes face visible...</translation>
    </message>
    <message>
        <source>...but only at the end of a round</source>
        <translation>...mais seulement en fin de manche</translation>
    </message>
    <message>
        <source>Display melded cards in color...</source>
        <translation>Colorer les cartes posées...</translation>
    </message>
    <message>
        <source>... but only at the end of a round</source>
        <translation>... mais seulement en fin de manche</translation>
    </message>
    <message>
        <source>Play best of seven rounds (instead of 500 points)</source>
        <translation>Jouer au meilleur des sept manches (au lieu de 500 points)</translation>
    </message>
    <message>
        <source>Use simplified scoring (5-10-15)</source>
        <translation>Décompte simplifié (5-10-15)</translation>
    </message>
    <message>
        <source>Ace may only be melded as a low value</source>
        <translation>L&apos;as ne peut être posé que comme carte basse</translation>
    </message>
    <message>
        <source>When taking a single discard, it must be melded</source>
        <translation>Une carte prise seule dans la défausse doit être posée</translation>
    </message>
    <message>
        <source>Melding is only permitted when player is &quot;born&quot;</source>
        <translation>On ne peut poser qu&apos;une fois «&#xa0;né&#xa0;»</translation>
    </message>
    <message>
        <source>Only melds of the same rank are permitted</source>
        <translation>Seules les séries sont permises</translation>
    </message>
    <message>
        <source>Only melds of runs are permitted</source>
        <translation>Seules les suites sont permises</translation>
    </message>
    <message>
        <source>Players must play a discard to go out</source>
        <translation>Il faut défausser pour sortir</translation>
    </message>
    <message>
        <source>Two of clubs (50 points)</source>
        <translation>Deux de trèfle (50 points)</translation>
    </message>
    <message>
        <source>Queen of Spades (50 points)</source>
        <translation>Dame de pique (50 points)</translation>
    </message>
    <message>
        <source>Melding four of a kind (Double meld score)</source>
        <translation>Poser un carré (score de la combinaison doublé)</translation>
    </message>
    <message>
        <source>Going out to end a round (20 points)</source>
        <translation>Sortir pour finir une manche (20 points)</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Place Card</source>
        <translation>Pose d&apos;une carte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Lose Round</source>
        <translation>Manche perdue</translation>
    </message>
    <message>
        <source>Win Round</source>
        <translation>Manche gagnée</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Partie perdue</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Partie gagnée</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Aigu</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Grave</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Très lent</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Très rapide</translation>
    </message>
    <message>
        <source>Single File Play</source>
        <translation>Un seul fichier</translation>
    </message>
    <message>
        <source>Repeat File Play</source>
        <translation>Répéter le fichier</translation>
    </message>
    <message>
        <source>Cycle through directory</source>
        <translation>Parcourir tout le dossier</translation>
    </message>
    <message>
        <source>Random within directory</source>
        <translation>Aléatoire dans le dossier</translation>
    </message>
    <message>
        <source>does not hold settings</source>
        <translation>ne contient pas de réglages</translation>
    </message>
    <message>
        <source>is larger than any settings file</source>
        <translation>est plus grand que tout fichier de réglages</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>ne peut pas être lu</translation>
    </message>
    <message>
        <source>The preferences file %1 %2, so the preferences start from their defaults.
It was set aside as %3.</source>
        <translation>Le fichier des préférences %1 %2&#xa0;: les préférences repartent de leurs valeurs par défaut.
Il a été mis de côté sous le nom %3.</translation>
    </message>
    <message>
        <source>The preferences file %1 %2, so the preferences start from their defaults.</source>
        <translation>Le fichier des préférences %1 %2&#xa0;: les préférences repartent de leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.
They last only until Quorvane ends.</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées dans %1.
Elles ne durent que jusqu&apos;à la fin de Quorvane.</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>le fichier des réglages</translation>
    </message>
    <message>
        <source>The preferences cannot be saved: %1 cannot be written.
The game goes on, but changes to the preferences last only until Quorvane ends.</source>
        <translation>Les préférences ne peuvent pas être enregistrées&#xa0;: impossible d&apos;écrire %1.
Le jeu continue, mais les changements des préférences ne durent que jusqu&apos;à la fin de Quorvane.</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Your system is not configured to play sound effects.</source>
        <translation>Votre système n&apos;est pas configuré pour jouer des effets sonores.</translation>
    </message>
    <message>
        <source>Sound Effect File Selection</source>
        <translation>Choix du fichier d&apos;effet sonore</translation>
    </message>
    <message>
        <source>Sounds (*.wav) | *.wav</source>
        <translation>Sons (*.wav) | *.wav</translation>
    </message>
    <message>
        <source>Your system is not configured to play MIDI music.</source>
        <translation>Votre système n&apos;est pas configuré pour jouer de la musique MIDI.</translation>
    </message>
    <message>
        <source>MIDI Music File Selection</source>
        <translation>Choix du fichier de musique MIDI</translation>
    </message>
    <message>
        <source>Midi Files (*.mid) | *.mid</source>
        <translation>Fichiers MIDI (*.mid) | *.mid</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>[none]</source>
        <translation>[aucun]</translation>
    </message>
    <message>
        <source>Your system is not configured to play speech.</source>
        <translation>Votre système n&apos;est pas configuré pour la parole.</translation>
    </message>
    <message>
        <source>Note: Sound/action synchronization is defined under the &quot;Sound&quot; tab.</source>
        <translation>Remarque&#xa0;: la synchronisation son/action se règle dans l&apos;onglet «&#xa0;Son&#xa0;».</translation>
    </message>
    <message>
        <source>WinSpeech Voice Font File Selection</source>
        <translation>Choix du fichier de police de voix</translation>
    </message>
    <message>
        <source>Voice Fonts (*.wsf) | *.wsf</source>
        <translation>Polices de voix (*.wsf) | *.wsf</translation>
    </message>
    <message>
        <source>WinSpeech Phonetic Dictionary File Selection</source>
        <translation>Choix du dictionnaire phonétique</translation>
    </message>
    <message>
        <source>Dictionaries (*.wsd) | *.wsd</source>
        <translation>Dictionnaires (*.wsd) | *.wsd</translation>
    </message>
    <message>
        <source>        Speech System (%1-bit) not installed.</source>
        <translation>        Système de parole (%1 bits) non installé.</translation>
    </message>
    <message>
        <source>Main Effect File Selection</source>
        <translation>Choix du fichier de l&apos;effet de tapis</translation>
    </message>
    <message>
        <source>Bitmaps (*.wmf; *.bmp) | *.wmf;*.bmp</source>
        <translation>Images (*.wmf; *.bmp) | *.wmf;*.bmp</translation>
    </message>
    <message>
        <source>Table Effect File Selection</source>
        <translation>Choix du fichier de l&apos;effet de table</translation>
    </message>
    <message>
        <source>Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp</source>
        <translation>Images(*.wmf; *.bmp)|*.wmf;*.bmp</translation>
    </message>
    <message>
        <source>Do not automatically resize</source>
        <translation>Ne pas redimensionner automatiquement</translation>
    </message>
    <message>
        <source>Resize per window size</source>
        <translation>Suivre la taille de la fenêtre</translation>
    </message>
    <message>
        <source>Resize to largest possible</source>
        <translation>La plus grande possible</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>New Color</source>
        <translation>Nouvelle couleur</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Custom Card Back File Selection</source>
        <translation>Choix du dos personnalisé</translation>
    </message>
    <message>
        <source>Changes to these deal options will abandon the current round and result in a new deal.</source>
        <translation>Changer ces options de donne abandonne la manche en cours et redistribue les cartes.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Quorvane Preferences for %1</source>
        <translation>Préférences de Quorvane pour %1</translation>
    </message>
    <message>
        <source>(Cards may appear differently at actual size displayed)</source>
        <translation>(Les cartes peuvent paraître différentes à leur taille réelle)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Sphères</translation>
    </message>
    <message>
        <source>Blue Waves</source>
        <translation>Vagues bleues</translation>
    </message>
    <message>
        <source>Red Crosshatch</source>
        <translation>Hachures rouges</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Montagnes</translation>
    </message>
    <message>
        <source>Purple Diamonds</source>
        <translation>Losanges violets</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>La langue change au prochain lancement de Quorvane.</translation>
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
        <translation>Cliquez sur la table pour poser.</translation>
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
        <translation>Sélectionnez d&apos;abord les cartes.</translation>
    </message>
    <message>
        <source>Complete unfinished meld first.</source>
        <translation>Complétez d&apos;abord la combinaison.</translation>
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
        <translation>Treize cartes sélectionnées au plus.</translation>
    </message>
    <message>
        <source>You must have a discardable card.</source>
        <translation>Gardez une carte à défausser.</translation>
    </message>
    <message>
        <source>These cards cannot meld together.</source>
        <translation>Ces cartes ne se combinent pas.</translation>
    </message>
    <message>
        <source>Selected card doesn&apos;t fit with the meld.</source>
        <translation>Cette carte ne va pas ici.</translation>
    </message>
    <message>
        <source>Selected cards do not fit with the meld.</source>
        <translation>Ces cartes ne vont pas ici.</translation>
    </message>
    <message>
        <source>Stock card cannot fit with the meld.</source>
        <translation>La carte piochée ne va pas ici.</translation>
    </message>
    <message>
        <source>That discard does not fit with the meld.</source>
        <translation>Cette défausse ne va pas ici.</translation>
    </message>
    <message>
        <source>Cannot discard the card you just took.</source>
        <translation>Impossible de rejeter la carte prise.</translation>
    </message>
    <message>
        <source>You must meld this card (or &quot;undo&quot;).</source>
        <translation>Posez cette carte (ou «&#xa0;Annuler&#xa0;»).</translation>
    </message>
    <message>
        <source>Nothing to undo (you took a new card).</source>
        <translation>Rien à annuler (carte piochée).</translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation>Double-clic droit pour défausser.</translation>
    </message>
    <message>
        <source>Cannot meld until you have been &quot;born&quot;.</source>
        <translation>Pas de pose avant d&apos;être «&#xa0;né&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot go out with an unfinished meld.</source>
        <translation>Combinaison inachevée&#xa0;: pas de sortie.</translation>
    </message>
    <message>
        <source>There is no room for another meld.</source>
        <translation>Plus de place pour une combinaison.</translation>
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
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Contre</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Highest Player Score</source>
        <translation>Plus haut score d&apos;un joueur</translation>
    </message>
    <message>
        <source>Lowest Player Score</source>
        <translation>Plus bas score d&apos;un joueur</translation>
    </message>
    <message>
        <source>Widest Winning Margin</source>
        <translation>Plus grand écart de victoire</translation>
    </message>
    <message>
        <source>Narrowest Winning Margin</source>
        <translation>Plus petit écart de victoire</translation>
    </message>
    <message>
        <source>Highest Opponent Score</source>
        <translation>Plus haut score de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Lowest Opponent Score</source>
        <translation>Plus bas score de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Widest Losing Margin</source>
        <translation>Plus grand écart de défaite</translation>
    </message>
    <message>
        <source>Narrowest Losing Margin</source>
        <translation>Plus petit écart de défaite</translation>
    </message>
    <message>
        <source> &lt;none&gt;</source>
        <translation> &lt;aucun&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n manche</numerusform>
            <numerusform>%n manches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n partie</numerusform>
            <numerusform>%n parties</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1: Rounds Won</source>
        <translation>Partie %1&#xa0;: manches gagnées</translation>
    </message>
    <message>
        <source>Game %1: Game Totals</source>
        <translation>Partie %1&#xa0;: totaux de la partie</translation>
    </message>
    <message>
        <source>Game %1: no rounds completed</source>
        <translation>Partie %1&#xa0;: aucune manche terminée</translation>
    </message>
    <message>
        <source>Game %1: you won %2, opponent %3 after %4</source>
        <translation>Partie %1&#xa0;: vous avez gagné %2, l&apos;adversaire %3 après %4</translation>
    </message>
    <message>
        <source>Game %1: you %2, opponent %3 after %4</source>
        <translation>Partie %1&#xa0;: vous %2, adversaire %3 après %4</translation>
    </message>
    <message>
        <source>No Games Completed</source>
        <translation>Aucune partie terminée</translation>
    </message>
    <message>
        <source>all opponents</source>
        <translation>tous les adversaires</translation>
    </message>
    <message>
        <source>%1: Won %2, Lost %3</source>
        <translation>%1&#xa0;: %2 gagnées, %3 perdues</translation>
    </message>
    <message>
        <source>%1 Against %2: Won %3, Lost %4</source>
        <translation>%1 contre %2&#xa0;: %3 gagnées, %4 perdues</translation>
    </message>
    <message>
        <source>%1 against %2: you won %3 and lost %4; the last game won by %5; win rate over the last %6 %7%</source>
        <translation>%1 contre %2&#xa0;: vous en avez gagné %3 et perdu %4&#xa0;; la dernière gagnée de %5&#xa0;; taux de victoires sur les %6 dernières&#xa0;: %7 %</translation>
    </message>
    <message>
        <source>%1 against %2: you won %3 and lost %4; the last game lost by %5; win rate over the last %6 %7%</source>
        <translation>%1 contre %2&#xa0;: vous en avez gagné %3 et perdu %4&#xa0;; la dernière perdue de %5&#xa0;; taux de victoires sur les %6 dernières&#xa0;: %7 %</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Rounds Won By You</source>
        <translation>Manches gagnées par vous</translation>
    </message>
    <message>
        <source>Rounds Won By Opponent</source>
        <translation>Manches gagnées par l&apos;adversaire</translation>
    </message>
    <message>
        <source>Your Total</source>
        <translation>Votre total</translation>
    </message>
    <message>
        <source>Opponent&apos;s Total</source>
        <translation>Total de l&apos;adversaire</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Win Rate (Last %1)</source>
        <translation>Taux de victoires (%1 dernières)</translation>
    </message>
    <message>
        <source>Scores For Current Game</source>
        <translation>Scores de la partie en cours</translation>
    </message>
    <message>
        <source>Games Won:  %1 %2,  Opponent %3</source>
        <translation>Parties gagnées&#xa0;:  %1 %2,  adversaire %3</translation>
    </message>
    <message>
        <source>All Opponents</source>
        <translation>Tous les adversaires</translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>League Table</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation>Graphique de progression</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Your &amp;Games Against:</source>
        <translation>Vos &amp;parties contre&#xa0;:</translation>
    </message>
    <message>
        <source>Your Games Against</source>
        <translation>Vos parties contre</translation>
    </message>
    <message>
        <source>Show As &amp;Table</source>
        <translation>Afficher en &amp;tableau</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Four Rounds Win</source>
        <translation>Quatre manches gagnées</translation>
    </message>
    <message>
        <source>500 Points</source>
        <translation>500 points</translation>
    </message>
    <message>
        <source>Rounds Won</source>
        <translation>Manches gagnées</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Win Rate, Last %1 Games</source>
        <translation>Taux de victoires, %1 dernières parties</translation>
    </message>
    <message>
        <source>Win Rate (%)</source>
        <translation>Taux de victoires (%)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Tableau des scores</translation>
    </message>
    <message>
        <source>  Totals</source>
        <translation>  Totaux</translation>
    </message>
    <message>
        <source>Scores Of Games Against:</source>
        <translation>Scores des parties contre&#xa0;:</translation>
    </message>
    <message>
        <source>Game scores</source>
        <translation>Scores des parties</translation>
    </message>
    <message>
        <source>Round scores</source>
        <translation>Scores des manches</translation>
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
        <translation>Retour à la partie normale.</translation>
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
    <message>
        <source>Select autoplayer skill.</source>
        <translation>Choisissez le niveau du joueur automatique.</translation>
    </message>
    <message>
        <source>Select opponent skill.</source>
        <translation>Choisissez le niveau de l&apos;adversaire.</translation>
    </message>
    <message>
        <source>Select next player.</source>
        <translation>Choisissez le joueur suivant.</translation>
    </message>
    <message>
        <source>Save scoreboard?</source>
        <translation>Enregistrer le tableau des scores&#xa0;?</translation>
    </message>
    <message>
        <source>Scores cannot be saved.</source>
        <translation>Les scores ne peuvent pas être enregistrés.</translation>
    </message>
    <message>
        <source>Scoreboard cannot be read.</source>
        <translation>Le tableau des scores ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Scoreboard not reset.</source>
        <translation>Tableau des scores non remis à zéro.</translation>
    </message>
    <message>
        <source>Scoreboard not saved.</source>
        <translation>Tableau des scores non enregistré.</translation>
    </message>
    <message>
        <source>Take care %1</source>
        <translation>Au revoir %1</translation>
    </message>
    <message>
        <source>Hello %1</source>
        <translation>Bonjour %1</translation>
    </message>
    <message>
        <source>Scoreboard saved.</source>
        <translation>Tableau des scores enregistré.</translation>
    </message>
    <message>
        <source>I will speak</source>
        <translation>Je parlerai</translation>
    </message>
    <message>
        <source>I will be silent</source>
        <translation>Je me tairai</translation>
    </message>
    <message>
        <source>Testing 1 2 3</source>
        <translation>Essai 1 2 3</translation>
    </message>
    <message>
        <source>Preferences not saved.</source>
        <translation>Préférences non enregistrées.</translation>
    </message>
    <message>
        <source>Preferences file not read.</source>
        <translation>Fichier des préférences non lu.</translation>
    </message>
    <message>
        <source>Preferences cannot be saved.</source>
        <translation>Les préférences ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>The round could not be restored.</source>
        <translation>La manche n&apos;a pas pu être restaurée.</translation>
    </message>
    <message>
        <source>Hall of fame.</source>
        <translation>Palmarès.</translation>
    </message>
    <message>
        <source>You are number %1</source>
        <translation>Vous êtes numéro %1</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Graphique de progression</translation>
    </message>
    <message>
        <source>Game scoreboard</source>
        <translation>Scores des parties</translation>
    </message>
    <message>
        <source>Round scoreboard</source>
        <translation>Scores des manches</translation>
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
    <message>
        <source>Establishing preferences...</source>
        <translation>Chargement des préférences...</translation>
    </message>
    <message>
        <source>Loading game window...</source>
        <translation>Chargement de la fenêtre du jeu...</translation>
    </message>
    <message>
        <source>The previous run of %1 did not exit normally.

You may enter &quot;Safe Mode&quot;, whereby all image and
sound effects will be deselected and will need to be
renabled via &quot;Preferences&quot; if and when you believe
that the problem is resolved.

Do you want to start in Safe Mode?</source>
        <translation>La dernière session de %1 ne s&apos;est pas terminée normalement.

Vous pouvez démarrer en «&#xa0;mode sans échec&#xa0;»&#xa0;: tous les effets
d&apos;image et de son seront désactivés, et vous pourrez les
réactiver dans les «&#xa0;Préférences&#xa0;» quand vous penserez
que le problème est réglé.

Voulez-vous démarrer en mode sans échec&#xa0;?</translation>
    </message>
    <message>
        <source>%1 Abnormal Termination</source>
        <translation>%1 - Arrêt anormal</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not %1</source>
        <translation>--seed demande un nombre entier, pas %1</translation>
    </message>
    <message>
        <source>--turns needs a whole number up to 1000, not %1</source>
        <translation>--turns demande un nombre entier jusqu&apos;à 1000, pas %1</translation>
    </message>
    <message>
        <source>Usage: quorvane [OPTION]...
Two-hand 500 Rum against the computer.

  --seed N           shuffle from a fixed seed, so the same deals come again
  --data-dir DIR     the program folder with the cards, sounds and music
                     (default: the installed data folder)
  --config-dir DIR   keep the preferences in DIR instead of the per-user
                     configuration folder (also QUORVANE_CONFIG_DIR)
  --trace FILE       write every play of the games to FILE as JSON Lines, in the
                     simulator&apos;s trace format
  --snapshot DIR     write PNG pictures of a seeded table at every window size
                     and card size into DIR and quit
  --turns N          turns played before each picture (default 6)
  --version          print the version and quit
  --help             print this help and quit

Scoreboards go to the per-user data folder; QUORVANE_DATA_DIR chooses another.
</source>
        <translation>Usage&#xa0;: quorvane [OPTION]...
Le 500 Rum à deux contre l&apos;ordinateur.

  --seed N           mélanger à partir d&apos;une graine fixe, pour retrouver les mêmes donnes
  --data-dir DIR     le dossier du programme avec les cartes, les sons et la musique
                     (par défaut&#xa0;: le dossier de données installé)
  --config-dir DIR   garder les préférences dans DIR au lieu du dossier de
                     configuration de l&apos;utilisateur (aussi QUORVANE_CONFIG_DIR)
  --trace FILE       écrire chaque coup des parties dans FILE en JSON Lines, au
                     format de trace du simulateur
  --snapshot DIR     écrire dans DIR des images PNG d&apos;une table à graine fixe à chaque
                     taille de fenêtre et de cartes, puis quitter
  --turns N          tours joués avant chaque image (6 par défaut)
  --version          afficher la version et quitter
  --help             afficher cette aide et quitter

Les tableaux des scores vont dans le dossier de données de l&apos;utilisateur&#xa0;; QUORVANE_DATA_DIR en choisit un autre.
</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>no home folder: HOME is not set to one and the password database gives none for this user. Set HOME to the folder the game may keep its settings and scores in.</source>
        <translation>pas de dossier personnel&#xa0;: HOME n&apos;en désigne aucun et la base des mots de passe n&apos;en donne pas pour cet utilisateur. Donnez à HOME le dossier où le jeu peut garder ses réglages et ses scores.</translation>
    </message>
    <message>
        <source>%1 cannot be made, so a second copy of Quorvane started meanwhile is not kept out.</source>
        <translation>%1 ne peut pas être créé&#xa0;: un second Quorvane lancé entre-temps ne sera pas empêché.</translation>
    </message>
    <message>
        <source>%1 %2 that is not the game&apos;s, so a second copy of Quorvane started meanwhile is not kept out.</source>
        <translation>%1&#xa0;: %2 qui n&apos;appartient pas au jeu&#xa0;; un second Quorvane lancé entre-temps ne sera pas empêché.</translation>
    </message>
    <message>
        <source>Exit Quorvane</source>
        <translation>Quitter Quorvane</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 is already running</source>
        <translation>%1 est déjà lancé</translation>
    </message>
    <message>
        <source>Duplicate Activation</source>
        <translation>Déjà lancé</translation>
    </message>
    <message>
        <source>FATAL INSTALLATION ERROR

Cannot find card images

Reinstall %1</source>
        <translation>ERREUR D&apos;INSTALLATION FATALE

Images des cartes introuvables

Réinstallez %1</translation>
    </message>
    <message>
        <source>%1 Fatal Installation Error</source>
        <translation>%1 - Erreur d&apos;installation fatale</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue&#xa0;!</translation>
    </message>
    <message>
        <source>As this is the first time you have run %1,
you might want to try the AutoPlayer to watch the
game being played before you take a turn yourself.</source>
        <translation>Comme c&apos;est la première fois que vous lancez %1,
essayez peut-être le joueur automatique pour regarder
une partie avant de jouer vous-même.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Joueur auto</translation>
    </message>
    <message>
        <source>Welcome To %1</source>
        <translation>Bienvenue dans %1</translation>
    </message>
    <message>
        <source>Loading card images...</source>
        <translation>Chargement des images des cartes...</translation>
    </message>
    <message>
        <source>Examining registry...</source>
        <translation>Examen de la configuration...</translation>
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
    <message>
        <source>C  D  S  H</source>
        <extracomment>The Distribution window&apos;s row letters of Clubs, Diamonds, Spades and Hearts, two blanks apart: each stands beside its row, and the screen reader reads them together.</extracomment>
        <translation>T  Ca  P  Cœ</translation>
    </message>
    <message>
        <source> A  2  3  4  5  6  7  8  9 10  J  Q  K</source>
        <extracomment>The Distribution window&apos;s column heads, ace low: each letter or number ends a column three characters wide.</extracomment>
        <translation> A  2  3  4  5  6  7  8  9 10  V  D  R</translation>
    </message>
    <message>
        <source> 2  3  4  5  6  7  8  9 10  J  Q  K  A  J</source>
        <extracomment>The Distribution window&apos;s column heads, ace high, with the Joker (the last J) after it: each letter or number ends a column three characters wide.</extracomment>
        <translation> 2  3  4  5  6  7  8  9 10  V  D  R  A  J</translation>
    </message>
    <message>
        <source> 2  3  4  5  6  7  8  9 10  J  Q  K  A</source>
        <extracomment>The Distribution window&apos;s column heads, ace high: each letter or number ends a column three characters wide.</extracomment>
        <translation> 2  3  4  5  6  7  8  9 10  V  D  R  A</translation>
    </message>
    <message>
        <source>What can I do?</source>
        <translation>Que puis-je faire&#xa0;?</translation>
    </message>
    <message>
        <source>Give me a hint!</source>
        <translation>Donnez-moi un conseil&#xa0;!</translation>
    </message>
    <message>
        <source>Undo this turn</source>
        <translation>Annuler ce tour</translation>
    </message>
    <message>
        <source>Align my cards</source>
        <translation>Aligner mes cartes</translation>
    </message>
    <message>
        <source>Stagger my cards</source>
        <translation>Décaler mes cartes</translation>
    </message>
    <message>
        <source>Unlock sort</source>
        <translation>Déverrouiller le tri</translation>
    </message>
    <message>
        <source>Sort by value</source>
        <translation>Trier par valeur</translation>
    </message>
    <message>
        <source>Sort by suit</source>
        <translation>Trier par couleur</translation>
    </message>
    <message>
        <source>Don&apos;t color melds</source>
        <translation>Ne pas colorer les combinaisons</translation>
    </message>
    <message>
        <source>Color melds</source>
        <translation>Colorer les combinaisons</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionné</translation>
    </message>
    <message>
        <source>%1 deselected</source>
        <translation>%1 désélectionné</translation>
    </message>
</context>
</TS>
