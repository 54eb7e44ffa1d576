<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Assistant</name>
    <message numerus="yes">
        <source>Meld the %1 for %n points.</source>
        <translation>
            <numerusform>%1 für %n Punkt auslegen</numerusform>
            <numerusform>%1 für %n Punkte auslegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meld the %1 of %2 for %n points.</source>
        <translation>
            <numerusform>%1 in %2 für %n Punkt auslegen</numerusform>
            <numerusform>%1 in %2 für %n Punkte auslegen</numerusform>
        </translation>
    </message>
    <message>
        <source>You took the %1, but it cannot be melded</source>
        <translation>Du hast %1 genommen, aber die Karte lässt sich nicht auslegen</translation>
    </message>
    <message>
        <source>Quorvane Assistant - Error</source>
        <translation>Quorvane-Assistent - Fehler</translation>
    </message>
    <message>
        <source>You need to complete your turn</source>
        <translation>Du musst deinen Zug beenden</translation>
    </message>
    <message>
        <source>(The %1 was added from the stock)</source>
        <translation>(%1 kam vom Talon dazu)</translation>
    </message>
    <message>
        <source>You could...</source>
        <translation>Du könntest...</translation>
    </message>
    <message>
        <source>Undo the unfinished meld</source>
        <translation>Die angefangene Auslage zurücknehmen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Take a new card from the stock</source>
        <translation>Eine neue Karte vom Talon nehmen</translation>
    </message>
    <message>
        <source>Take the %1</source>
        <translation>%1 nehmen</translation>
    </message>
    <message>
        <source>Discard the new card or the %1</source>
        <translation>Die neue Karte oder %1 abwerfen</translation>
    </message>
    <message>
        <source>Discard the %1</source>
        <translation>%1 abwerfen</translation>
    </message>
    <message>
        <source>... and you&apos;re out!</source>
        <translation>... und du bist fertig!</translation>
    </message>
    <message>
        <source>Quorvane Assistant (Continued)</source>
        <translation>Quorvane-Assistent (Fortsetzung)</translation>
    </message>
    <message>
        <source>Quorvane Assistant</source>
        <translation>Quorvane-Assistent</translation>
    </message>
    <message>
        <source>Quorvane  Assistant</source>
        <translation>Quorvane-Assistent</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>You know that the opponent holds:</source>
        <translation>Du weißt, dass der Gegner diese Karten hat:</translation>
    </message>
    <message>
        <source>The opponent knows you hold:</source>
        <translation>Der Gegner weiß, dass du diese Karten hast:</translation>
    </message>
    <message>
        <source>You have not yet seen:</source>
        <translation>Du hast noch nicht gesehen:</translation>
    </message>
    <message>
        <source>Nothing seen to recall</source>
        <translation>Nichts Gesehenes zum Erinnern</translation>
    </message>
    <message>
        <source>Nothing unseen to deduce</source>
        <translation>Nichts Ungesehenes zum Folgern</translation>
    </message>
    <message>
        <source>Recall seen cards, or deduce unseen cards?</source>
        <translation>An gesehene Karten erinnern oder ungesehene folgern?</translation>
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
        <translation>Di: Erste Abwurfkarte vom Talon

Do: Vom Gegner abgeworfen
Dp: Vom Spieler abgeworfen

Os: Vom Gegner sichtbar genommen

Ps: Vom Spieler sichtbar genommen
Pu: Ungesehen im Blatt des Spielers

Mo: Vom Gegner ausgelegt
Mp: Vom Spieler ausgelegt

 -  Ungesehen (im Talon oder im Blatt des Gegners)</translation>
    </message>
    <message>
        <source>Finishing Round</source>
        <translation>Runde beenden</translation>
    </message>
    <message>
        <source>If you didn&apos;t want to take discards after all, click on the stock (where the red cross is).</source>
        <translation>Wolltest du doch nicht vom Ablagestapel nehmen, klicke auf den Talon (wo das rote Kreuz ist).</translation>
    </message>
    <message>
        <source>Otherwise meld cards and discard from your hand to end the game</source>
        <translation>Sonst lege Karten aus und wirf aus deinem Blatt ab, um die Runde zu beenden</translation>
    </message>
    <message>
        <source>Take A Card</source>
        <translation>Nimm eine Karte</translation>
    </message>
    <message>
        <source>Take a new card from the stock.</source>
        <translation>Nimm eine neue Karte vom Talon.</translation>
    </message>
    <message>
        <source>Take a new card from the stock.  Alternatively, you may take the last card of the discard heap.</source>
        <translation>Nimm eine neue Karte vom Talon.  Du kannst auch die oberste Karte des Ablagestapels nehmen.</translation>
    </message>
    <message>
        <source>Or you may select any discard, if you are able to meld it on this turn.</source>
        <translation>Oder wähle eine beliebige Abwurfkarte, wenn du sie in diesem Zug auslegen kannst.</translation>
    </message>
    <message>
        <source>Your Turn To Play</source>
        <translation>Du bist am Zug</translation>
    </message>
    <message>
        <source>You must meld the discard you selected.  Select more of your cards to create a new meld, or add this card to an existing meld.</source>
        <translation>Du musst die gewählte Abwurfkarte auslegen.  Wähle weitere Karten für eine neue Auslage oder lege diese Karte an eine vorhandene Auslage an.</translation>
    </message>
    <message>
        <source>You must meld the discard you selected.  Select more of your cards to create a new meld.</source>
        <translation>Du musst die gewählte Abwurfkarte auslegen.  Wähle weitere Karten für eine neue Auslage.</translation>
    </message>
    <message>
        <source>Or &quot;Undo&quot; to start your turn over.</source>
        <translation>Oder „Rückgängig“, um den Zug von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>You must discard your last card.</source>
        <translation>Du musst deine letzte Karte abwerfen.</translation>
    </message>
    <message>
        <source>You are not &quot;born&quot; until you have taken and melded from the discard pile.</source>
        <translation>Du bist erst „geboren“, wenn du vom Ablagestapel genommen und ausgelegt hast.</translation>
    </message>
    <message>
        <source>However, taking the last discard (as an alternative to taking a new card from the stock) doesn&apos;t count.</source>
        <translation>Die oberste Abwurfkarte zu nehmen (statt einer neuen Karte vom Talon) zählt aber nicht.</translation>
    </message>
    <message>
        <source>If you wish, select more of your cards for melding. Then click on an existing meld, or on the mat for a new meld.</source>
        <translation>Wenn du willst, wähle weitere Karten zum Auslegen. Klicke dann auf eine vorhandene Auslage oder für eine neue Auslage auf das Tuch.</translation>
    </message>
    <message>
        <source>Select more of your cards for melding, then click on the mat to execute the meld.</source>
        <translation>Wähle weitere Karten zum Auslegen und klicke dann auf das Tuch, um die Auslage zu legen.</translation>
    </message>
    <message>
        <source>Click on the mat to execute the meld.</source>
        <translation>Klicke auf das Tuch, um die Auslage zu legen.</translation>
    </message>
    <message>
        <source>Or left-click on each of the highlighted cards to deselect them, and then discard one of your cards.</source>
        <translation>Oder klicke mit der linken Maustaste auf jede hervorgehobene Karte, um sie abzuwählen, und wirf dann eine deiner Karten ab.</translation>
    </message>
    <message>
        <source>You cannot meld because you have not yet been &quot;born&quot;.</source>
        <translation>Du kannst nicht auslegen, weil du noch nicht „geboren“ bist.</translation>
    </message>
    <message>
        <source>Discard one of your cards to end your turn.</source>
        <translation>Wirf eine deiner Karten ab, um deinen Zug zu beenden.</translation>
    </message>
    <message>
        <source>Select three or more cards to make a new meld, or select one or more cards to add to an existing meld.</source>
        <translation>Wähle drei oder mehr Karten für eine neue Auslage oder eine oder mehr Karten zum Anlegen an eine vorhandene Auslage.</translation>
    </message>
    <message>
        <source>Select three or more cards to make a new meld.</source>
        <translation>Wähle drei oder mehr Karten für eine neue Auslage.</translation>
    </message>
    <message>
        <source>Or discard one of your cards to end your turn.</source>
        <translation>Oder wirf eine deiner Karten ab, um deinen Zug zu beenden.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistent</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorvane Help</source>
        <translation>Quorvane-Hilfe</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schließ&amp;en</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation>Suchwort eingeben</translation>
    </message>
    <message>
        <source>Look for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>S&amp;uche</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Quorvane Help&lt;/h1&gt;&lt;p&gt;The help file could not be opened.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Quorvane-Hilfe&lt;/h1&gt;&lt;p&gt;Die Hilfedatei konnte nicht geöffnet werden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;AutoPlayer</source>
        <translation>&amp;Autopilot</translation>
    </message>
    <message>
        <source>&amp;Change Players...</source>
        <translation>Spieler &amp;wechseln...</translation>
    </message>
    <message>
        <source>&amp;Restart Round</source>
        <translation>Runde &amp;neu beginnen</translation>
    </message>
    <message>
        <source>Re&amp;deal Game</source>
        <translation>Neue &amp;Partie</translation>
    </message>
    <message>
        <source>Reset Score&amp;board</source>
        <translation>Punkteliste &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Save Scoreboard</source>
        <translation>Punkteliste &amp;speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>S&amp;wap Cards</source>
        <translation>Karten &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Music Playing</source>
        <translation>&amp;Musiktitel</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Round Scores</source>
        <translation>&amp;Rundenergebnisse</translation>
    </message>
    <message>
        <source>&amp;Game Scores</source>
        <translation>&amp;Partieergebnisse</translation>
    </message>
    <message>
        <source>&amp;League Table</source>
        <translation>Rang&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation>R&amp;uhmeshalle</translation>
    </message>
    <message>
        <source>Toggle Rules/&amp;Bonuses</source>
        <translation>Regeln/&amp;Boni ein/aus</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Progress Chart...</source>
        <translation>&amp;Fortschrittsdiagramm...</translation>
    </message>
    <message>
        <source>&amp;Assist</source>
        <translation>Ass&amp;istent</translation>
    </message>
    <message>
        <source>&amp;Explain</source>
        <translation>&amp;Erklären</translation>
    </message>
    <message>
        <source>&amp;Suggest</source>
        <translation>&amp;Vorschlagen</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>E&amp;rinnern</translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation>Ver&amp;teilung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help On Help</source>
        <translation>Hilfe &amp;zur Hilfe</translation>
    </message>
    <message>
        <source>Main &amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search Topics</source>
        <translation>Themen &amp;suchen</translation>
    </message>
    <message>
        <source>ReadMe &amp;File (Halberin)</source>
        <translation>Liesmich-&amp;Datei (Halberin)</translation>
    </message>
    <message>
        <source>&amp;ReadMe File (Quorvane)</source>
        <translation>&amp;Liesmich-Datei (Quorvane)</translation>
    </message>
    <message>
        <source>&amp;Halberin Home Page (Internet)</source>
        <translation>&amp;Halberin-Homepage (Internet)</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abwerfen</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Music Playing</source>
        <translation>Musiktitel</translation>
    </message>
    <message>
        <source>Change Players</source>
        <translation>Spieler wechseln</translation>
    </message>
    <message>
        <source>Change Skill</source>
        <translation>Spielstärke ändern</translation>
    </message>
    <message>
        <source>Round Scores</source>
        <translation>Rundenergebnisse</translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation>Partieergebnisse</translation>
    </message>
    <message>
        <source>Progress Chart...</source>
        <translation>Fortschrittsdiagramm...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation>%1 abwerfen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Opponent&apos;s turn to start first</source>
        <translation>Der Gegner fängt an</translation>
    </message>
    <message>
        <source>Your turn to start first</source>
        <translation>Du fängst an</translation>
    </message>
    <message>
        <source>You won the cut for deal

Opponent&apos;s turn to start first</source>
        <translation>Du hast beim Abheben gewonnen

Der Gegner fängt an</translation>
    </message>
    <message>
        <source>Opponent won the cut for deal

Your turn to start first</source>
        <translation>Der Gegner hat beim Abheben gewonnen

Du fängst an</translation>
    </message>
    <message>
        <source>Game %1 - Round %2</source>
        <translation>Partie %1 - Runde %2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>You Can&apos;t Do That</source>
        <translation>Das geht nicht</translation>
    </message>
    <message>
        <source>You Tied This Game</source>
        <translation>Partie unentschieden</translation>
    </message>
    <message>
        <source>You Tied This Round</source>
        <translation>Runde unentschieden</translation>
    </message>
    <message>
        <source>You Won This Game</source>
        <translation>Du hast die Partie gewonnen</translation>
    </message>
    <message>
        <source>You Won This Round</source>
        <translation>Du hast die Runde gewonnen</translation>
    </message>
    <message>
        <source>You Lost This Game</source>
        <translation>Du hast die Partie verloren</translation>
    </message>
    <message>
        <source>You Lost This Round</source>
        <translation>Du hast die Runde verloren</translation>
    </message>
    <message>
        <source>All cards have been drawn
Do you want to take discards?</source>
        <translation>Alle Karten sind gezogen
Willst du vom Ablagestapel nehmen?</translation>
    </message>
    <message>
        <source>No More Cards</source>
        <translation>Keine Karten mehr</translation>
    </message>
    <message>
        <source>End Of Round %1</source>
        <translation>Ende der Runde %1</translation>
    </message>
    <message>
        <source>%1

     Play Another?</source>
        <translation>%1

     Noch eine Partie?</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>END OF GAME %1</source>
        <translation>ENDE DER PARTIE %1</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Restart Round</source>
        <translation>Runde neu beginnen</translation>
    </message>
    <message>
        <source>Redeal Game</source>
        <translation>Neue Partie</translation>
    </message>
    <message>
        <source>Cannot enable Speak-To-Me

Check speech file definitions</source>
        <translation>Sprachausgabe lässt sich nicht einschalten

Prüfe die Sprachdateien</translation>
    </message>
    <message>
        <source>Unable to load Speech Dictionary File</source>
        <translation>Das Aussprachewörterbuch lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Unable to load Sound Font File</source>
        <translation>Die Stimmdatei lässt sich nicht laden</translation>
    </message>
    <message>
        <source>Cannot find file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Quorvane Cannot Change Card Size</source>
        <translation>Quorvane kann die Kartengröße nicht ändern</translation>
    </message>
    <message>
        <source>To correctly adjust font sizes for good appearance at your resolution setting,
Quorvane needs to use the &quot;Small Fonts&quot; and &quot;MS Sans Serif&quot; fonts.

Because either or both of these have been removed from your system,
or because non-TrueType fonts have been disabled, this is not possible.

Please rectify the installation of these fonts for proper display of text.</source>
        <translation>Um die Schriftgrößen für deine Auflösung richtig anzupassen,
braucht Quorvane die Schriften „Small Fonts“ und „MS Sans Serif“.

Weil eine davon oder beide auf deinem System fehlen
oder weil Nicht-TrueType-Schriften abgeschaltet sind, geht das nicht.

Bitte installiere diese Schriften, damit Texte richtig angezeigt werden.</translation>
    </message>
    <message>
        <source>Quorvane Error - Cannot adjust font</source>
        <translation>Quorvane-Fehler - Schrift lässt sich nicht anpassen</translation>
    </message>
    <message>
        <source>Can no longer find file: %1

Adjust Screen Preferences.</source>
        <translation>Die Datei ist nicht mehr zu finden: %1

Passe die Einstellungen unter Bildschirm an.</translation>
    </message>
    <message>
        <source>Missing Main Effect File</source>
        <translation>Datei des Tucheffekts fehlt</translation>
    </message>
    <message>
        <source>Can no longer find  file: %1

Adjust Screen Preferences.</source>
        <translation>Die Datei ist nicht mehr zu finden: %1

Passe die Einstellungen unter Bildschirm an.</translation>
    </message>
    <message>
        <source>Missing Table Effect File</source>
        <translation>Datei des Tischeffekts fehlt</translation>
    </message>
    <message>
        <source>Do you want to end the round?</source>
        <translation>Willst du die Runde beenden?</translation>
    </message>
    <message>
        <source>The %1 is meldable

Are you sure you want to discard it?</source>
        <translation>Die Karte %1 lässt sich auslegen

Willst du sie wirklich abwerfen?</translation>
    </message>
    <message>
        <source>Quorvane Assistant</source>
        <translation>Quorvane-Assistent</translation>
    </message>
    <message>
        <source>Missing Music File</source>
        <translation>Musikdatei fehlt</translation>
    </message>
    <message>
        <source>No SoundFont was found, so the music cannot play.

Install the instruments for MIDI music (a General MIDI SoundFont, such as the package fluid-soundfont-gm or timgm6mb-soundfont), or name a SoundFont file in the SDL_SOUNDFONTS environment variable, and start the game again.</source>
        <translation>Es wurde kein SoundFont gefunden, daher kann keine Musik spielen.

Installiere die Instrumente für MIDI-Musik (einen General-MIDI-SoundFont, etwa das Paket fluid-soundfont-gm oder timgm6mb-soundfont) oder nenne eine SoundFont-Datei in der Umgebungsvariablen SDL_SOUNDFONTS, und starte das Spiel neu.</translation>
    </message>
    <message>
        <source>Can no longer find MIDI file: %1

Adjust Music Preferences.</source>
        <translation>Die MIDI-Datei ist nicht mehr zu finden: %1

Passe die Einstellungen unter Musik an.</translation>
    </message>
    <message>
        <source>Can no longer find the music folder: %1

Adjust Music Preferences.</source>
        <translation>Der Musikordner ist nicht mehr zu finden: %1

Passe die Einstellungen unter Musik an.</translation>
    </message>
    <message>
        <source>You haven&apos;t defined your music file!</source>
        <translation>Du hast keine Musikdatei gewählt!</translation>
    </message>
    <message>
        <source>Cannot Start Music</source>
        <translation>Musik lässt sich nicht starten</translation>
    </message>
    <message>
        <source>Music Is Off</source>
        <translation>Musik ist aus</translation>
    </message>
    <message>
        <source>Single Play</source>
        <translation>Einmal spielen</translation>
    </message>
    <message>
        <source>Repeat Play</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cycle Play</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Random Play</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>File:     %1

Folder: %2

Mode:  %3</source>
        <translation>Datei:     %1

Ordner: %2

Modus:  %3</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Music Currently Playing</source>
        <translation>Laufende Musik</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Do It</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation>Nein danke</translation>
    </message>
    <message>
        <source>Finished.  Resume normal play.</source>
        <translation>Fertig.  Normales Spiel geht weiter.</translation>
    </message>
    <message>
        <source>Quorvane AutoPlayer</source>
        <translation>Quorvane-Autopilot</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Deduce</source>
        <translation>Folgern</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Opponent has declined to take
cards from the discard pile</source>
        <translation>Der Gegner will keine Karten
vom Ablagestapel nehmen</translation>
    </message>
    <message>
        <source>%1 -  Version %2 %3</source>
        <translation>%1 -  Version %2 %3</translation>
    </message>
    <message>
        <source>an unknown compiler</source>
        <translation>einem unbekannten Compiler</translation>
    </message>
    <message>
        <source>Built with %1 for %2, with %3.

%4 is free software under the GNU General Public License, version 3 or later.

It uses Qt (GNU LGPL 3), SDL 2 and SDL_mixer (zlib licence), FluidSynth (GNU LGPL 2.1), eSpeak NG (GNU GPL 3), libwmf (GNU LGPL 2), the TimGM6mb SoundFont (GNU GPL 2) and the URW base 35 fonts (GNU AGPL 3 with a font exception). Thanks to their authors.</source>
        <translation>Gebaut mit %1 für %2, mit %3.

%4 ist freie Software unter der GNU General Public License, Version 3 oder später.

Es verwendet Qt (GNU LGPL 3), SDL 2 und SDL_mixer (zlib-Lizenz), FluidSynth (GNU LGPL 2.1), eSpeak NG (GNU GPL 3), libwmf (GNU LGPL 2), den SoundFont TimGM6mb (GNU GPL 2) und die URW-Base-35-Schriften (GNU AGPL 3 mit Font-Ausnahme). Dank an ihre Autoren.</translation>
    </message>
    <message>
        <source>Unable to access Internet</source>
        <translation>Kein Zugang zum Internet</translation>
    </message>
    <message>
        <source>Unable to find %1</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to associate %1</source>
        <translation>Kein Programm öffnet %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Unable to find QUORVANE.QHC</source>
        <translation>QUORVANE.QHC nicht gefunden</translation>
    </message>
    <message>
        <source>Read It</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Display Card Distribution</source>
        <translation>Kartenverteilung zeigen</translation>
    </message>
    <message>
        <source>Initiating AutoPlay</source>
        <translation>Autopilot startet</translation>
    </message>
    <message>
        <source>The unfinished round could not be restored; a new round is dealt.</source>
        <translation>Die unterbrochene Runde ließ sich nicht wiederherstellen; es wird neu gegeben.</translation>
    </message>
    <message>
        <source>Card Distribution</source>
        <translation>Kartenverteilung</translation>
    </message>
    <message>
        <source>Card distribution</source>
        <translation>Kartenverteilung</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Card Distribution Legend</source>
        <translation>Legende der Kartenverteilung</translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation>ist ein Verweis ins Leere</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>is a pipe</source>
        <translation>ist eine Pipe</translation>
    </message>
    <message>
        <source>is a device</source>
        <translation>ist ein Gerät</translation>
    </message>
    <message>
        <source>is a socket</source>
        <translation>ist ein Socket</translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation>ist keine Datei</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Carefree</source>
        <translation>Sorglos</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Champion</source>
        <translation>Champion</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Meister</translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation>Großmeister</translation>
    </message>
    <message>
        <source>AutoPlayer</source>
        <translation>Autopilot</translation>
    </message>
    <message>
        <source>Select Skill Level</source>
        <translation>Spielstärke wählen</translation>
    </message>
    <message>
        <source>Opponent Skill Level</source>
        <translation>Spielstärke des Gegners</translation>
    </message>
    <message>
        <source>Select Player Name</source>
        <translation>Spielernamen wählen</translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation>Spieler wählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Change Players</source>
        <translation>Spieler wechseln</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Wechseln</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>(Unused)</source>
        <translation>(frei)</translation>
    </message>
    <message>
        <source>Save updated scoreboard for %1 first?</source>
        <translation>Zuerst die geänderte Punkteliste von %1 speichern?</translation>
    </message>
    <message>
        <source>Quorvane %1</source>
        <translation>Quorvane %1</translation>
    </message>
    <message>
        <source>Invalid Player Name</source>
        <translation>Ungültiger Spielername</translation>
    </message>
    <message>
        <source>Please use letters and numbers only (no spaces)</source>
        <translation>Bitte nur Buchstaben und Ziffern (keine Leerzeichen)</translation>
    </message>
    <message>
        <source>Too many characters, name ignored</source>
        <translation>Zu viele Zeichen, Name nicht übernommen</translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation>Name schon vergeben</translation>
    </message>
    <message>
        <source>Player List Full</source>
        <translation>Spielerliste voll</translation>
    </message>
    <message>
        <source>Remove a player before adding another.</source>
        <translation>Entferne einen Spieler, bevor du einen neuen hinzufügst.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no scoreboard can be made for a new player.
The game goes on with the players there are, but new scores cannot be saved.</source>
        <translation>Der Ordner %1 ist nicht beschreibbar, daher kann für einen neuen Spieler keine Punkteliste angelegt werden.
Das Spiel geht mit den vorhandenen Spielern weiter, aber neue Punkte können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>of the scoreboards</source>
        <translation>der Punktelisten</translation>
    </message>
    <message>
        <source>That name is taken by Quorvane and its AutoPlayer.
Please choose another.</source>
        <translation>Diesen Namen benutzen Quorvane und sein Autopilot.
Bitte wähle einen anderen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no scoreboard can be made for %2.
The game goes on, but its scores cannot be saved.</source>
        <translation>Der Ordner %1 ist nicht beschreibbar, daher kann für %2 keine Punkteliste angelegt werden.
Das Spiel geht weiter, aber seine Punkte können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so the scoreboard for %2 cannot be saved.
The game goes on, but its scores cannot be saved.</source>
        <translation>Der Ordner %1 ist nicht beschreibbar, daher kann die Punkteliste von %2 nicht gespeichert werden.
Das Spiel geht weiter, aber seine Punkte können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Unreadable Scoreboard File for %1</source>
        <translation>Unlesbare Punkteliste von %1</translation>
    </message>
    <message>
        <source>%1 cannot be read.
The game goes on with an empty scoreboard, and that file is left as it is.</source>
        <translation>%1 kann nicht gelesen werden.
Das Spiel geht mit einer leeren Punkteliste weiter, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>%1 %2, not a scoreboard.
The game goes on with an empty scoreboard, and that file is left as it is.</source>
        <translation>%1 %2 und keine Punkteliste.
Das Spiel geht mit einer leeren Punkteliste weiter, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Do you want to reset this scoreboard?
(&quot;Yes&quot; to reset, &quot;No&quot; to exit Quorvane)</source>
        <translation>Willst du diese Punkteliste zurücksetzen?
(„Ja“ setzt sie zurück, „Nein“ beendet Quorvane)</translation>
    </message>
    <message>
        <source>Corrupt Scoreboard File for %1</source>
        <translation>Beschädigte Punkteliste von %1</translation>
    </message>
    <message>
        <source>The scoreboard for %1 could not be reset: the folder %2 cannot be written.
The game goes on with an empty scoreboard, and the file is left as it is.</source>
        <translation>Die Punkteliste von %1 konnte nicht zurückgesetzt werden: Der Ordner %2 ist nicht beschreibbar.
Das Spiel geht mit einer leeren Punkteliste weiter, und die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The scoreboard for %1 could not be saved.</source>
        <translation>Die Punkteliste von %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save updated scoreboard for %1?</source>
        <translation>Die geänderte Punkteliste von %1 speichern?</translation>
    </message>
    <message>
        <source>Scoreboard saved for %1</source>
        <translation>Punkteliste von %1 gespeichert</translation>
    </message>
    <message>
        <source>Reset Scoreboard</source>
        <translation>Punkteliste zurücksetzen</translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Quietly</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Add New Player Name</source>
        <translation>Neuen Spielernamen hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure that you want to remove %1?</source>
        <translation>Willst du %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Delete Scoreboard</source>
        <translation>Punkteliste löschen</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Custom (%1 x %2)</source>
        <translation>Eigene (%1 x %2)</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Mat</source>
        <translation>Tuch</translation>
    </message>
    <message>
        <source>Error Messages</source>
        <translation>Fehlermeldungen</translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation>Punkteblock</translation>
    </message>
    <message>
        <source>Scoreboard Wins</source>
        <translation>Punkteliste: Siege</translation>
    </message>
    <message>
        <source>Scoreboard Losses</source>
        <translation>Punkteliste: Niederlagen</translation>
    </message>
    <message>
        <source>Opponent Melds</source>
        <translation>Auslagen des Gegners</translation>
    </message>
    <message>
        <source>Dialog Background</source>
        <translation>Dialoghintergrund</translation>
    </message>
    <message>
        <source>Card Highlight</source>
        <translation>Kartenhervorhebung</translation>
    </message>
    <message>
        <source>Table color may be changed but is not displayed while Table Effect is enabled.</source>
        <translation>Die Tischfarbe lässt sich ändern, wird aber bei eingeschaltetem Tischeffekt nicht gezeigt.</translation>
    </message>
    <message>
        <source>Mat color may be changed but is not displayed while Mat Effect is enabled.</source>
        <translation>Die Tuchfarbe lässt sich ändern, wird aber bei eingeschaltetem Tucheffekt nicht gezeigt.</translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.</source>
        <translation>Damit die Karten gut zu sehen sind, nimm eine helle Farbe.</translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.  Select black for inverted highlighting.</source>
        <translation>Damit die Karten gut zu sehen sind, nimm eine helle Farbe.  Schwarz kehrt die Hervorhebung um.</translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.  (Black indicates inverted highlighting.)</source>
        <translation>Damit die Karten gut zu sehen sind, nimm eine helle Farbe.  (Schwarz heißt umgekehrte Hervorhebung.)</translation>
    </message>
    <message>
        <source>This is a color test</source>
        <translation>Das ist ein Farbtest</translation>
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
        <translation>Warnung: Bei der eingestellten Farbtiefe von 256 Farben
führt der gleichzeitige oder wiederholte Gebrauch verschiedener
Bilder mit 256 Farben wahrscheinlich zu falschen Farben.

Das lässt sich nicht vermeiden, weil Hardware und Software
die Paletten mit 256 Farben so verwalten.

Wähle am besten nur Bilder mit 16 Farben, oder stelle dein
System auf eine Farbtiefe von mehr als 256 Farben ein.</translation>
    </message>
    <message>
        <source>Warning: At the current 16-color system resolution setting,
the use of images of 256 or more colors for the Table Effect,
Mat Effect and/or Custom Card Back, will likely result in
unattractive color displays.

You are advised to select 16-color images only, or adjust your
system configuration to a color resolution greater than 256
colors.</source>
        <translation>Warnung: Bei der eingestellten Farbtiefe von 16 Farben sehen
Bilder mit 256 oder mehr Farben für den Tischeffekt, den
Tucheffekt oder einen eigenen Kartenrücken wahrscheinlich
unschön aus.

Wähle am besten nur Bilder mit 16 Farben, oder stelle dein
System auf eine Farbtiefe von mehr als 256 Farben ein.</translation>
    </message>
    <message>
        <source>The 32-bit version of Quorvane requires that one of the Drag and Drop options be selected.  This is due to graphics instability which would occur if a card display were dragged with a custom mousepointer.</source>
        <translation>Die 32-Bit-Version von Quorvane braucht eine der Optionen unter Ziehen und Ablegen.  Sonst würde die Grafik unstabil, wenn ein Kartenbild mit einem eigenen Mauszeiger gezogen wird.</translation>
    </message>
    <message>
        <source>(Automatic when scoring in status bar - see &quot;Screen&quot; tab)</source>
        <translation>(Automatisch bei Partiestand in der Statusleiste - siehe Registerkarte „Bildschirm“)</translation>
    </message>
    <message>
        <source>Color Display Warning</source>
        <translation>Warnung zur Farbdarstellung</translation>
    </message>
    <message>
        <source>Select music file before enabling music.</source>
        <translation>Wähle eine Musikdatei, bevor du die Musik einschaltest.</translation>
    </message>
    <message>
        <source>Cannot Enable Music</source>
        <translation>Musik lässt sich nicht einschalten</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Boni</translation>
    </message>
    <message>
        <source>Main Window Size</source>
        <translation>Fenstergröße</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Alternative Game Scores Display Location</source>
        <translation>Partiestand anderswo anzeigen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Card &amp;&amp; Font Size</source>
        <translation>Karten- und Schriftgröße</translation>
    </message>
    <message>
        <source>True Corners</source>
        <translation>Runde Ecken</translation>
    </message>
    <message>
        <source>Meld Display</source>
        <translation>Auslagen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Quicker Deal</source>
        <translation>Schneller geben</translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation>Animationstempo</translation>
    </message>
    <message>
        <source>Drag and Drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <source>Sound File Selection</source>
        <translation>Klangdateien</translation>
    </message>
    <message>
        <source>Sound Synchronization</source>
        <translation>Klang-Synchronisation</translation>
    </message>
    <message>
        <source>Current Music File Selection</source>
        <translation>Gewählte Musikdatei</translation>
    </message>
    <message>
        <source>Play Method</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Voice font</source>
        <translation>Stimmdatei</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Phonetic Dictionary </source>
        <translation>Aussprachewörterbuch </translation>
    </message>
    <message>
        <source>AutoStart</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>AutoResume</source>
        <translation>Automatisch fortsetzen</translation>
    </message>
    <message>
        <source>AutoMouse - Cards</source>
        <translation>Automaus - Karten</translation>
    </message>
    <message>
        <source>AutoMouse - Dialogs</source>
        <translation>Automaus - Dialoge</translation>
    </message>
    <message>
        <source>Display Error Box</source>
        <translation>Fehlerfenster</translation>
    </message>
    <message>
        <source>No  Messages</source>
        <translation>Keine Meldungen</translation>
    </message>
    <message>
        <source>No Start Reminders</source>
        <translation>Keine Starthinweise</translation>
    </message>
    <message>
        <source>No Bell</source>
        <translation>Kein Signalton</translation>
    </message>
    <message>
        <source>Discard Options</source>
        <translation>Abwerfen</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Stagger Hand</source>
        <translation>Gestaffeltes Blatt</translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Show Cards</source>
        <translation>Karten zeigen</translation>
    </message>
    <message>
        <source>Color Melded Cards</source>
        <translation>Ausgelegte Karten färben</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Melding</source>
        <translation>Auslegen</translation>
    </message>
    <message>
        <source>Discarding</source>
        <translation>Abwerfen</translation>
    </message>
    <message>
        <source>Special Card Values (melded or held)</source>
        <translation>Sonderwerte (ausgelegt oder auf der Hand)</translation>
    </message>
    <message>
        <source>Additional Points Awarded</source>
        <translation>Zusatzpunkte</translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Enable Table effect</source>
        <translation>Tischeffekt einschalten</translation>
    </message>
    <message>
        <source>Enable Mat effect</source>
        <translation>Tucheffekt einschalten</translation>
    </message>
    <message>
        <source>Suppress 3D effect</source>
        <translation>Kein 3D-Effekt</translation>
    </message>
    <message>
        <source>Hide Rules/Bonuses panel</source>
        <translation>Regel-/Bonustafel ausblenden</translation>
    </message>
    <message>
        <source>In the title bar</source>
        <translation>In der Titelleiste</translation>
    </message>
    <message>
        <source>In the status bar (and suppress status messages)</source>
        <translation>In der Statusleiste (statt der Statusmeldungen)</translation>
    </message>
    <message>
        <source>Draw rounded corners on cards</source>
        <translation>Karten mit runden Ecken zeichnen</translation>
    </message>
    <message>
        <source>Always overlap melds at least 50%</source>
        <translation>Auslagen immer mindestens 50 % überlappen</translation>
    </message>
    <message>
        <source>Use &quot;Persian&quot; style deck (including Jokers)</source>
        <translation>„Persisches“ Blatt verwenden (mit Jokern)</translation>
    </message>
    <message>
        <source>Deal seven cards (instead of thirteen)</source>
        <translation>Sieben Karten geben (statt dreizehn)</translation>
    </message>
    <message>
        <source>Cut for deal at the start of each new game</source>
        <translation>Vor jeder neuen Partie abheben, wer gibt</translation>
    </message>
    <message>
        <source>Do not deal cards individually</source>
        <translation>Karten nicht einzeln geben</translation>
    </message>
    <message>
        <source>Deal cards silently</source>
        <translation>Karten lautlos geben</translation>
    </message>
    <message>
        <source>Suppress card animation</source>
        <translation>Keine Kartenanimation</translation>
    </message>
    <message>
        <source>Suppress card display when dragging</source>
        <translation>Karte beim Ziehen nicht zeigen</translation>
    </message>
    <message>
        <source>Use standard mousepointer icons</source>
        <translation>Standard-Mauszeiger verwenden</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Do not wait for silence between sounds and related actions</source>
        <translation>Nicht warten, bis ein Klang zu Ende ist</translation>
    </message>
    <message>
        <source>Start dealing automatically</source>
        <translation>Automatisch geben</translation>
    </message>
    <message>
        <source>Resume the previous game when starting Quorvane</source>
        <translation>Beim Start von Quorvane die letzte Partie fortsetzen</translation>
    </message>
    <message>
        <source>Move the mouse pointer with the cards</source>
        <translation>Mauszeiger mit den Karten bewegen</translation>
    </message>
    <message>
        <source>Move the mouse pointer to message boxes</source>
        <translation>Mauszeiger auf Meldungsfenster setzen</translation>
    </message>
    <message>
        <source>Display errors as dialog boxes</source>
        <translation>Fehler als Dialogfenster zeigen</translation>
    </message>
    <message>
        <source>Suppress Tool Tips</source>
        <translation>Keine Kurzinfos</translation>
    </message>
    <message>
        <source>Suppress status messages (except errors) </source>
        <translation>Keine Statusmeldungen (außer Fehlern) </translation>
    </message>
    <message>
        <source>Suppress reminders of who starts each round </source>
        <translation>Nicht ansagen, wer jede Runde beginnt </translation>
    </message>
    <message>
        <source>Do not sound the bell (or beep) </source>
        <translation>Keinen Signalton (oder Piepton) </translation>
    </message>
    <message>
        <source>Discard protect (confirm from popup menu)</source>
        <translation>Abwurfschutz (im Kontextmenü bestätigen)</translation>
    </message>
    <message>
        <source>Warn if card is meldable</source>
        <translation>Warnen, wenn die Karte auslegbar ist</translation>
    </message>
    <message>
        <source>Do not sort player&apos;s hand</source>
        <translation>Blatt nicht sortieren</translation>
    </message>
    <message>
        <source>When sorting, sort aces as low values</source>
        <translation>Asse beim Sortieren als niedrige Karten</translation>
    </message>
    <message>
        <source>When sorting, sort within suits</source>
        <translation>Beim Sortieren innerhalb der Farben sortieren</translation>
    </message>
    <message>
        <source>Display suit groups at different height levels</source>
        <translation>Farben in verschiedenen Höhen zeigen</translation>
    </message>
    <message>
        <source>Quick display (do not pause)</source>
        <translation>Schnelle Anzeige (ohne Pausen)</translation>
    </message>
    <message>
        <source>Suppress highlighting when discards are taken</source>
        <translation>Keine Hervorhebung beim Nehmen vom Stapel</translation>
    </message>
    <message>
        <source>Suppress highlighting when stock card is taken</source>
        <translation>Keine Hervorhebung beim Nehmen vom Talon</translation>
    </message>
    <message>
        <source>Display cards face up...</source>
        <translation>Karten offen zeigen...</translation>
    </message>
    <message>
        <source>...but only at the end of a round</source>
        <translation>...aber nur am Ende einer Runde</translation>
    </message>
    <message>
        <source>Display melded cards in color...</source>
        <translation>Ausgelegte Karten farbig zeigen...</translation>
    </message>
    <message>
        <source>... but only at the end of a round</source>
        <translation>... aber nur am Ende einer Runde</translation>
    </message>
    <message>
        <source>Play best of seven rounds (instead of 500 points)</source>
        <translation>Auf vier Rundensiege spielen (statt 500 Punkte)</translation>
    </message>
    <message>
        <source>Use simplified scoring (5-10-15)</source>
        <translation>Vereinfachte Wertung (5-10-15)</translation>
    </message>
    <message>
        <source>Ace may only be melded as a low value</source>
        <translation>Ass nur als niedrige Karte auslegen</translation>
    </message>
    <message>
        <source>When taking a single discard, it must be melded</source>
        <translation>Eine einzeln genommene Abwurfkarte muss ausgelegt werden</translation>
    </message>
    <message>
        <source>Melding is only permitted when player is &quot;born&quot;</source>
        <translation>Auslegen erst, wenn der Spieler „geboren“ ist</translation>
    </message>
    <message>
        <source>Only melds of the same rank are permitted</source>
        <translation>Nur Sätze gleichen Rangs erlaubt</translation>
    </message>
    <message>
        <source>Only melds of runs are permitted</source>
        <translation>Nur Folgen erlaubt</translation>
    </message>
    <message>
        <source>Players must play a discard to go out</source>
        <translation>Fertig werden nur mit Abwurf</translation>
    </message>
    <message>
        <source>Two of clubs (50 points)</source>
        <translation>Kreuz Zwei (50 Punkte)</translation>
    </message>
    <message>
        <source>Queen of Spades (50 points)</source>
        <translation>Pik Dame (50 Punkte)</translation>
    </message>
    <message>
        <source>Melding four of a kind (Double meld score)</source>
        <translation>Vier Gleiche auslegen (doppelte Punkte)</translation>
    </message>
    <message>
        <source>Going out to end a round (20 points)</source>
        <translation>Fertig werden und die Runde beenden (20 Punkte)</translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Place Card</source>
        <translation>Karte legen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Lose Round</source>
        <translation>Runde verloren</translation>
    </message>
    <message>
        <source>Win Round</source>
        <translation>Runde gewonnen</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Partie verloren</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Partie gewonnen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tief</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Loud</source>
        <translation>Laut</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Single File Play</source>
        <translation>Datei einmal spielen</translation>
    </message>
    <message>
        <source>Repeat File Play</source>
        <translation>Datei wiederholen</translation>
    </message>
    <message>
        <source>Cycle through directory</source>
        <translation>Ordner der Reihe nach</translation>
    </message>
    <message>
        <source>Random within directory</source>
        <translation>Ordner zufällig</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Your system is not configured to play sound effects.</source>
        <translation>Dein System ist nicht für Klangeffekte eingerichtet.</translation>
    </message>
    <message>
        <source>Sound Effect File Selection</source>
        <translation>Klangdatei wählen</translation>
    </message>
    <message>
        <source>Sounds (*.wav) | *.wav</source>
        <translation>Klänge (*.wav) | *.wav</translation>
    </message>
    <message>
        <source>Your system is not configured to play MIDI music.</source>
        <translation>Dein System ist nicht für MIDI-Musik eingerichtet.</translation>
    </message>
    <message>
        <source>MIDI Music File Selection</source>
        <translation>MIDI-Musikdatei wählen</translation>
    </message>
    <message>
        <source>Midi Files (*.mid) | *.mid</source>
        <translation>MIDI-Dateien (*.mid) | *.mid</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>[none]</source>
        <translation>[keine]</translation>
    </message>
    <message>
        <source>Your system is not configured to play speech.</source>
        <translation>Dein System ist nicht für Sprachausgabe eingerichtet.</translation>
    </message>
    <message>
        <source>Note: Sound/action synchronization is defined under the &quot;Sound&quot; tab.</source>
        <translation>Hinweis: Die Klang-Synchronisation steht auf der Registerkarte „Klänge“.</translation>
    </message>
    <message>
        <source>WinSpeech Voice Font File Selection</source>
        <translation>Stimmdatei wählen</translation>
    </message>
    <message>
        <source>Voice Fonts (*.wsf) | *.wsf</source>
        <translation>Stimmdateien (*.wsf) | *.wsf</translation>
    </message>
    <message>
        <source>WinSpeech Phonetic Dictionary File Selection</source>
        <translation>Aussprachewörterbuch wählen</translation>
    </message>
    <message>
        <source>Dictionaries (*.wsd) | *.wsd</source>
        <translation>Wörterbücher (*.wsd) | *.wsd</translation>
    </message>
    <message>
        <source>        Speech System (%1-bit) not installed.</source>
        <translation>        Sprachausgabe (%1 Bit) nicht installiert.</translation>
    </message>
    <message>
        <source>Main Effect File Selection</source>
        <translation>Datei für den Tucheffekt wählen</translation>
    </message>
    <message>
        <source>Bitmaps (*.wmf; *.bmp) | *.wmf;*.bmp</source>
        <translation>Bilder (*.wmf; *.bmp) | *.wmf;*.bmp</translation>
    </message>
    <message>
        <source>Table Effect File Selection</source>
        <translation>Datei für den Tischeffekt wählen</translation>
    </message>
    <message>
        <source>Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp</source>
        <translation>Bilder(*.wmf; *.bmp)|*.wmf;*.bmp</translation>
    </message>
    <message>
        <source>Do not automatically resize</source>
        <translation>Größe nicht automatisch ändern</translation>
    </message>
    <message>
        <source>Resize per window size</source>
        <translation>Mit der Fenstergröße ändern</translation>
    </message>
    <message>
        <source>Resize to largest possible</source>
        <translation>So groß wie möglich</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>New Color</source>
        <translation>Neue Farbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigener</translation>
    </message>
    <message>
        <source>Custom Card Back File Selection</source>
        <translation>Eigenen Kartenrücken wählen</translation>
    </message>
    <message>
        <source>Changes to these deal options will abandon the current round and result in a new deal.</source>
        <translation>Eine Änderung dieser Optionen bricht die laufende Runde ab und gibt neu.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Quorvane Preferences for %1</source>
        <translation>Quorvane-Einstellungen für %1</translation>
    </message>
    <message>
        <source>(Cards may appear differently at actual size displayed)</source>
        <translation>(In wirklicher Größe können die Karten anders aussehen)</translation>
    </message>
    <message>
        <source>does not hold settings</source>
        <translation>enthält keine Einstellungen</translation>
    </message>
    <message>
        <source>is larger than any settings file</source>
        <translation>ist größer als jede Einstellungsdatei</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The preferences file %1 %2, so the preferences start from their defaults.
It was set aside as %3.</source>
        <translation>Die Einstellungsdatei %1 %2, daher beginnen die Einstellungen mit ihren Standardwerten.
Sie wurde als %3 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The preferences file %1 %2, so the preferences start from their defaults.</source>
        <translation>Die Einstellungsdatei %1 %2, daher beginnen die Einstellungen mit ihren Standardwerten.</translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.
They last only until Quorvane ends.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.
Sie gelten nur, bis Quorvane endet.</translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation>der Einstellungsdatei</translation>
    </message>
    <message>
        <source>The preferences cannot be saved: %1 cannot be written.
The game goes on, but changes to the preferences last only until Quorvane ends.</source>
        <translation>Die Einstellungen können nicht gespeichert werden: In %1 lässt sich nicht schreiben.
Das Spiel geht weiter, aber Änderungen der Einstellungen gelten nur, bis Quorvane endet.</translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation>Kugeln</translation>
    </message>
    <message>
        <source>Blue Waves</source>
        <translation>Blaue Wellen</translation>
    </message>
    <message>
        <source>Red Crosshatch</source>
        <translation>Rote Schraffur</translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation>Berge</translation>
    </message>
    <message>
        <source>Purple Diamonds</source>
        <translation>Lila Rauten</translation>
    </message>
    <message>
        <source>Musical</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Quorvane.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Setting up game...</source>
        <translation>Spiel wird vorbereitet...</translation>
    </message>
    <message>
        <source>Shuffling...</source>
        <translation>Mischen...</translation>
    </message>
    <message>
        <source>Cutting for deal...</source>
        <translation>Abheben, wer gibt...</translation>
    </message>
    <message>
        <source>Dealing...</source>
        <translation>Geben...</translation>
    </message>
    <message>
        <source>Your turn.  Take a card.</source>
        <translation>Du bist dran.  Nimm eine Karte.</translation>
    </message>
    <message>
        <source>Play your turn.  Meld or discard.</source>
        <translation>Spiel deinen Zug.  Lege aus oder wirf ab.</translation>
    </message>
    <message>
        <source>Click on a meld to add card(s).</source>
        <translation>Klicke auf eine Auslage, um Karten anzulegen.</translation>
    </message>
    <message>
        <source>Select at least three cards to meld.</source>
        <translation>Wähle mindestens drei Karten zum Auslegen.</translation>
    </message>
    <message>
        <source>Click on table to play new meld.</source>
        <translation>Klicke auf den Tisch für eine neue Auslage.</translation>
    </message>
    <message>
        <source>Click on the table to play the meld.</source>
        <translation>Klicke auf den Tisch, um die Auslage zu legen.</translation>
    </message>
    <message>
        <source>Opponent is thinking...</source>
        <translation>Gegner überlegt...</translation>
    </message>
    <message>
        <source>End of round.</source>
        <translation>Ende der Runde.</translation>
    </message>
    <message>
        <source>End of game.</source>
        <translation>Ende der Partie.</translation>
    </message>
    <message>
        <source>Ready to start.</source>
        <translation>Bereit zum Start.</translation>
    </message>
    <message>
        <source>Loading card images...</source>
        <translation>Kartenbilder werden geladen...</translation>
    </message>
    <message>
        <source>End of AutoPlay.</source>
        <translation>Ende des Autopiloten.</translation>
    </message>
    <message>
        <source>  &lt;--- Press button to start</source>
        <translation>  &lt;--- Zum Start Taste drücken</translation>
    </message>
    <message>
        <source>AutoPlay: Player&apos;s Hand</source>
        <translation>Autopilot: Blatt des Spielers</translation>
    </message>
    <message>
        <source>AutoPlay: Opponent&apos;s Hand</source>
        <translation>Autopilot: Blatt des Gegners</translation>
    </message>
    <message>
        <source>Discard.  (You are not yet &quot;born&quot;.)</source>
        <translation>Wirf ab.  (Du bist noch nicht „geboren“.)</translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Wait for your turn.</source>
        <translation>Warte, bis du dran bist.</translation>
    </message>
    <message>
        <source>Discard to end your turn.</source>
        <translation>Wirf ab, um deinen Zug zu beenden.</translation>
    </message>
    <message>
        <source>There are no more cards.</source>
        <translation>Es gibt keine Karten mehr.</translation>
    </message>
    <message>
        <source>Select cards for melding first.</source>
        <translation>Wähle zuerst Karten zum Auslegen.</translation>
    </message>
    <message>
        <source>Complete unfinished meld first.</source>
        <translation>Erst die angefangene Auslage vervollständigen.</translation>
    </message>
    <message>
        <source>Take a card to start your turn.</source>
        <translation>Nimm eine Karte, um deinen Zug zu beginnen.</translation>
    </message>
    <message>
        <source>You must discard your last card.</source>
        <translation>Du musst deine letzte Karte abwerfen.</translation>
    </message>
    <message>
        <source>You haven&apos;t taken a card yet.</source>
        <translation>Du hast noch keine Karte genommen.</translation>
    </message>
    <message>
        <source>Deselect cards before discarding.</source>
        <translation>Wähle die Karten vor dem Abwerfen ab.</translation>
    </message>
    <message>
        <source>Cannot select more than thirteen cards.</source>
        <translation>Höchstens dreizehn Karten wählbar.</translation>
    </message>
    <message>
        <source>You must have a discardable card.</source>
        <translation>Du brauchst eine Karte zum Abwerfen.</translation>
    </message>
    <message>
        <source>These cards cannot meld together.</source>
        <translation>Diese Karten ergeben keine Auslage.</translation>
    </message>
    <message>
        <source>Selected card doesn&apos;t fit with the meld.</source>
        <translation>Die gewählte Karte passt nicht an die Auslage.</translation>
    </message>
    <message>
        <source>Selected cards do not fit with the meld.</source>
        <translation>Die Karten passen nicht an die Auslage.</translation>
    </message>
    <message>
        <source>Stock card cannot fit with the meld.</source>
        <translation>Die Talonkarte passt nicht an die Auslage.</translation>
    </message>
    <message>
        <source>That discard does not fit with the meld.</source>
        <translation>Diese Abwurfkarte passt nicht an die Auslage.</translation>
    </message>
    <message>
        <source>Cannot discard the card you just took.</source>
        <translation>Die eben genommene Karte nicht abwerfen.</translation>
    </message>
    <message>
        <source>You must meld this card (or &quot;undo&quot;).</source>
        <translation>Du musst sie auslegen (oder „Rückgängig“).</translation>
    </message>
    <message>
        <source>Nothing to undo (you took a new card).</source>
        <translation>Nichts zurückzunehmen (neue Karte gezogen).</translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation>Zum Abwerfen rechts doppelklicken.</translation>
    </message>
    <message>
        <source>Cannot meld until you have been &quot;born&quot;.</source>
        <translation>Auslegen erst, wenn du „geboren“ bist.</translation>
    </message>
    <message>
        <source>Cannot go out with an unfinished meld.</source>
        <translation>Mit angefangener Auslage wirst du nicht fertig.</translation>
    </message>
    <message>
        <source>There is no room for another meld.</source>
        <translation>Für eine weitere Auslage ist kein Platz.</translation>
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
        <translation>Ich</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Against</source>
        <translation>Gegen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Highest Player Score</source>
        <translation>Meiste Punkte eines Spielers</translation>
    </message>
    <message>
        <source>Lowest Player Score</source>
        <translation>Wenigste Punkte eines Spielers</translation>
    </message>
    <message>
        <source>Widest Winning Margin</source>
        <translation>Höchster Sieg</translation>
    </message>
    <message>
        <source>Narrowest Winning Margin</source>
        <translation>Knappster Sieg</translation>
    </message>
    <message>
        <source>Highest Opponent Score</source>
        <translation>Meiste Punkte des Gegners</translation>
    </message>
    <message>
        <source>Lowest Opponent Score</source>
        <translation>Wenigste Punkte des Gegners</translation>
    </message>
    <message>
        <source>Widest Losing Margin</source>
        <translation>Höchste Niederlage</translation>
    </message>
    <message>
        <source>Narrowest Losing Margin</source>
        <translation>Knappste Niederlage</translation>
    </message>
    <message>
        <source> &lt;none&gt;</source>
        <translation> &lt;keiner&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n Partie</numerusform>
            <numerusform>%n Partien</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1: Rounds Won</source>
        <translation>Partie %1: Gewonnene Runden</translation>
    </message>
    <message>
        <source>Game %1: Game Totals</source>
        <translation>Partie %1: Punktestand</translation>
    </message>
    <message>
        <source>Game %1: no rounds completed</source>
        <translation>Partie %1: keine Runde beendet</translation>
    </message>
    <message>
        <source>Game %1: you won %2, opponent %3 after %4</source>
        <translation>Partie %1: du hast %2 gewonnen, der Gegner %3, nach %4</translation>
    </message>
    <message>
        <source>Game %1: you %2, opponent %3 after %4</source>
        <translation>Partie %1: du %2, Gegner %3 nach %4</translation>
    </message>
    <message>
        <source>No Games Completed</source>
        <translation>Keine beendeten Partien</translation>
    </message>
    <message>
        <source>all opponents</source>
        <translation>alle Gegner</translation>
    </message>
    <message>
        <source>%1: Won %2, Lost %3</source>
        <translation>%1: %2 gewonnen, %3 verloren</translation>
    </message>
    <message>
        <source>%1 Against %2: Won %3, Lost %4</source>
        <translation>%1 gegen %2: %3 gewonnen, %4 verloren</translation>
    </message>
    <message>
        <source>%1 against %2: you won %3 and lost %4; the last game won by %5; win rate over the last %6 %7%</source>
        <translation>%1 gegen %2: du hast %3 gewonnen und %4 verloren; die letzte mit %5 Vorsprung gewonnen; Gewinnquote der letzten %6: %7 %</translation>
    </message>
    <message>
        <source>%1 against %2: you won %3 and lost %4; the last game lost by %5; win rate over the last %6 %7%</source>
        <translation>%1 gegen %2: du hast %3 gewonnen und %4 verloren; die letzte mit %5 Rückstand verloren; Gewinnquote der letzten %6: %7 %</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkten</numerusform>
        </translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Rounds Won By You</source>
        <translation>Von dir gewonnene Runden</translation>
    </message>
    <message>
        <source>Rounds Won By Opponent</source>
        <translation>Vom Gegner gewonnene Runden</translation>
    </message>
    <message>
        <source>Your Total</source>
        <translation>Deine Summe</translation>
    </message>
    <message>
        <source>Opponent&apos;s Total</source>
        <translation>Summe des Gegners</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Vorsprung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Win Rate (Last %1)</source>
        <translation>Gewinnquote (letzte %1)</translation>
    </message>
    <message>
        <source>Scores For Current Game</source>
        <translation>Punkte der laufenden Partie</translation>
    </message>
    <message>
        <source>Games Won:  %1 %2,  Opponent %3</source>
        <translation>Gewonnene Partien:  %1 %2,  Gegner %3</translation>
    </message>
    <message>
        <source>All Opponents</source>
        <translation>Alle Gegner</translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>League Table</source>
        <translation>Rangliste</translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation>Fortschrittsdiagramm</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Diese Partie</translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation>Deine Partien</translation>
    </message>
    <message>
        <source>Your &amp;Games Against:</source>
        <translation>Deine &amp;Partien gegen:</translation>
    </message>
    <message>
        <source>Your Games Against</source>
        <translation>Deine Partien gegen</translation>
    </message>
    <message>
        <source>Show As &amp;Table</source>
        <translation>Als &amp;Tabelle zeigen</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schließ&amp;en</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Four Rounds Win</source>
        <translation>Vier Rundensiege</translation>
    </message>
    <message>
        <source>500 Points</source>
        <translation>500 Punkte</translation>
    </message>
    <message>
        <source>Rounds Won</source>
        <translation>Gewonnene Runden</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Win Rate, Last %1 Games</source>
        <translation>Gewinnquote, letzte %1 Partien</translation>
    </message>
    <message>
        <source>Win Rate (%)</source>
        <translation>Gewinnquote (%)</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation>Punkteliste</translation>
    </message>
    <message>
        <source>  Totals</source>
        <translation>  Summen</translation>
    </message>
    <message>
        <source>Scores Of Games Against:</source>
        <translation>Partien gegen:</translation>
    </message>
    <message>
        <source>Game scores</source>
        <translation>Partieergebnisse</translation>
    </message>
    <message>
        <source>Round scores</source>
        <translation>Rundenergebnisse</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Cut Again</source>
        <translation>Noch mal abheben</translation>
    </message>
    <message>
        <source>Your deal.</source>
        <translation>Du gibst.</translation>
    </message>
    <message>
        <source>My deal.</source>
        <translation>Ich gebe.</translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>I start Game %1</source>
        <translation>Ich beginne Partie %1</translation>
    </message>
    <message>
        <source>You start Game %1</source>
        <translation>Du beginnst Partie %1</translation>
    </message>
    <message>
        <source>I start Round %1</source>
        <translation>Ich beginne Runde %1</translation>
    </message>
    <message>
        <source>You start Round %1</source>
        <translation>Du beginnst Runde %1</translation>
    </message>
    <message>
        <source>Wait for your turn.</source>
        <translation>Warte, bis du dran bist.</translation>
    </message>
    <message>
        <source>You must discard.</source>
        <translation>Du musst abwerfen.</translation>
    </message>
    <message>
        <source>No more cards.</source>
        <translation>Keine Karten mehr.</translation>
    </message>
    <message>
        <source>Select cards first.</source>
        <translation>Wähle zuerst Karten.</translation>
    </message>
    <message>
        <source>Unfinished meld.</source>
        <translation>Angefangene Auslage.</translation>
    </message>
    <message>
        <source>Take a card.</source>
        <translation>Nimm eine Karte.</translation>
    </message>
    <message>
        <source>Dee select cards first.</source>
        <translation>Wähle zuerst die Karten ab.</translation>
    </message>
    <message>
        <source>Too many cards.</source>
        <translation>Zu viele Karten.</translation>
    </message>
    <message>
        <source>In valid meld.</source>
        <translation>Keine gültige Auslage.</translation>
    </message>
    <message>
        <source>Discard another.</source>
        <translation>Wirf eine andere ab.</translation>
    </message>
    <message>
        <source>You must meld this card..</source>
        <translation>Du musst diese Karte auslegen.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation>Zum Abwerfen rechts doppelklicken.</translation>
    </message>
    <message>
        <source>You are not born.</source>
        <translation>Du bist nicht geboren.</translation>
    </message>
    <message>
        <source>No room for a meld.</source>
        <translation>Kein Platz für eine Auslage.</translation>
    </message>
    <message>
        <source>Thee stock is empty, do you want discards?</source>
        <translation>Der Talon ist leer. Willst du vom Ablagestapel nehmen?</translation>
    </message>
    <message>
        <source>You won round %1</source>
        <translation>Du hast Runde %1 gewonnen</translation>
    </message>
    <message>
        <source>I won round %1</source>
        <translation>Ich habe Runde %1 gewonnen</translation>
    </message>
    <message>
        <source>We tied round %1</source>
        <translation>Runde %1 ist unentschieden</translation>
    </message>
    <message>
        <source>We tied game %1 with %2 each.</source>
        <translation>Partie %1 ist unentschieden, mit je %2.</translation>
    </message>
    <message>
        <source>I won game %1 by %2 rounds to %3</source>
        <translation>Ich habe Partie %1 mit %2 zu %3 Runden gewonnen</translation>
    </message>
    <message>
        <source>You won game %1 by %2 rounds to %3</source>
        <translation>Du hast Partie %1 mit %2 zu %3 Runden gewonnen</translation>
    </message>
    <message>
        <source>I won game %1 by %2 points.</source>
        <translation>Ich habe Partie %1 mit %2 Punkten Vorsprung gewonnen.</translation>
    </message>
    <message>
        <source>You won game %1 by %2 points.</source>
        <translation>Du hast Partie %1 mit %2 Punkten Vorsprung gewonnen.</translation>
    </message>
    <message>
        <source>%1. . . . Play another?</source>
        <translation>%1. . . . Noch eine Partie?</translation>
    </message>
    <message>
        <source>End the round?</source>
        <translation>Runde beenden?</translation>
    </message>
    <message>
        <source>%1 points.</source>
        <translation>%1 Punkte.</translation>
    </message>
    <message>
        <source>You are sure?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>I would do this.</source>
        <translation>Ich würde das tun.</translation>
    </message>
    <message>
        <source>And now this.</source>
        <translation>Und jetzt das.</translation>
    </message>
    <message>
        <source>Resume normal play.</source>
        <translation>Normales Spiel geht weiter.</translation>
    </message>
    <message>
        <source>%1 . . . .%2</source>
        <translation>%1 . . . .%2</translation>
    </message>
    <message>
        <source>I score %1 points.</source>
        <translation>Ich bekomme %1 Punkte.</translation>
    </message>
    <message>
        <source>and another%1</source>
        <translation>und noch %1</translation>
    </message>
    <message>
        <source>I have finished.</source>
        <translation>Ich bin fertig.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Cut for deal.</source>
        <translation>Abheben, wer gibt.</translation>
    </message>
    <message>
        <source>Press button to start</source>
        <translation>Zum Start Taste drücken</translation>
    </message>
    <message>
        <source>These are your options.</source>
        <translation>Das sind deine Möglichkeiten.</translation>
    </message>
    <message>
        <source>I will speak</source>
        <translation>Ich spreche jetzt</translation>
    </message>
    <message>
        <source>I will be silent</source>
        <translation>Ich schweige jetzt</translation>
    </message>
    <message>
        <source>Testing 1 2 3</source>
        <translation>Test 1 2 3</translation>
    </message>
    <message>
        <source>Preferences not saved.</source>
        <translation>Die Einstellungen wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Preferences file not read.</source>
        <translation>Die Einstellungsdatei wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>Preferences cannot be saved.</source>
        <translation>Die Einstellungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Select autoplayer skill.</source>
        <translation>Wähle die Spielstärke des Autopiloten.</translation>
    </message>
    <message>
        <source>Select opponent skill.</source>
        <translation>Wähle die Spielstärke des Gegners.</translation>
    </message>
    <message>
        <source>Select next player.</source>
        <translation>Wähle den nächsten Spieler.</translation>
    </message>
    <message>
        <source>Save scoreboard?</source>
        <translation>Punkteliste speichern?</translation>
    </message>
    <message>
        <source>Scores cannot be saved.</source>
        <translation>Die Punkte können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Scoreboard cannot be read.</source>
        <translation>Die Punkteliste kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Scoreboard not reset.</source>
        <translation>Punkteliste nicht zurückgesetzt.</translation>
    </message>
    <message>
        <source>Scoreboard not saved.</source>
        <translation>Punkteliste nicht gespeichert.</translation>
    </message>
    <message>
        <source>Take care %1</source>
        <translation>Machs gut, %1</translation>
    </message>
    <message>
        <source>Hello %1</source>
        <translation>Hallo %1</translation>
    </message>
    <message>
        <source>Scoreboard saved.</source>
        <translation>Punkteliste gespeichert.</translation>
    </message>
    <message>
        <source>The round could not be restored.</source>
        <translation>Die Runde ließ sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Hall of fame.</source>
        <translation>Ruhmeshalle.</translation>
    </message>
    <message>
        <source>You are number %1</source>
        <translation>Du bist auf Platz %1</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation>Fortschrittsdiagramm</translation>
    </message>
    <message>
        <source>Game scoreboard</source>
        <translation>Punkteliste der Partien</translation>
    </message>
    <message>
        <source>Round scoreboard</source>
        <translation>Punkteliste der Runden</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Starting music...</source>
        <translation>Musik wird gestartet...</translation>
    </message>
    <message>
        <source>Loading Quorvane...</source>
        <translation>Quorvane wird geladen...</translation>
    </message>
    <message>
        <source>Establishing preferences...</source>
        <translation>Einstellungen werden geladen...</translation>
    </message>
    <message>
        <source>Loading game window...</source>
        <translation>Spielfenster wird geladen...</translation>
    </message>
    <message>
        <source>The previous run of %1 did not exit normally.

You may enter &quot;Safe Mode&quot;, whereby all image and
sound effects will be deselected and will need to be
renabled via &quot;Preferences&quot; if and when you believe
that the problem is resolved.

Do you want to start in Safe Mode?</source>
        <translation>%1 wurde beim letzten Mal nicht normal beendet.

Du kannst im „abgesicherten Modus“ starten: Dann werden alle
Bild- und Klangeffekte abgeschaltet, und du musst sie unter
„Einstellungen“ wieder einschalten, sobald du glaubst,
dass das Problem behoben ist.

Willst du im abgesicherten Modus starten?</translation>
    </message>
    <message>
        <source>%1 Abnormal Termination</source>
        <translation>%1 – Unerwartetes Ende</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--seed needs a whole number, not %1</source>
        <translation>--seed braucht eine ganze Zahl, nicht %1</translation>
    </message>
    <message>
        <source>--turns needs a whole number up to 1000, not %1</source>
        <translation>--turns braucht eine ganze Zahl bis 1000, nicht %1</translation>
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
        <translation>Aufruf: quorvane [OPTION]...
500 Rum zu zweit gegen den Computer.

  --seed N           aus einem festen Startwert mischen, sodass dieselben
                     Blätter wiederkommen
  --data-dir DIR     der Programmordner mit den Karten, Klängen und der Musik
                     (Vorgabe: der installierte Datenordner)
  --config-dir DIR   die Einstellungen in DIR statt im Konfigurationsordner
                     des Benutzers ablegen (auch QUORVANE_CONFIG_DIR)
  --trace FILE       jeden Zug der Partien als JSON Lines in FILE schreiben, im
                     Aufzeichnungsformat des Simulators
  --snapshot DIR     PNG-Bilder eines Tisches mit festem Startwert in jeder
                     Fenster- und Kartengröße nach DIR schreiben und beenden
  --turns N          Züge vor jedem Bild (Vorgabe 6)
  --version          die Version ausgeben und beenden
  --help             diese Hilfe ausgeben und beenden

Die Punktelisten kommen in den Datenordner des Benutzers; QUORVANE_DATA_DIR wählt
einen anderen.
</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>no home folder: HOME is not set to one and the password database gives none for this user. Set HOME to the folder the game may keep its settings and scores in.</source>
        <translation>kein persönlicher Ordner: HOME nennt keinen, und die Passwortdatenbank nennt für diesen Benutzer keinen. Setze HOME auf den Ordner, in dem das Spiel seine Einstellungen und Punkte ablegen darf.</translation>
    </message>
    <message>
        <source>%1 cannot be made, so a second copy of Quorvane started meanwhile is not kept out.</source>
        <translation>%1 kann nicht angelegt werden, daher wird eine zweite, inzwischen gestartete Kopie von Quorvane nicht abgehalten.</translation>
    </message>
    <message>
        <source>%1 %2 that is not the game&apos;s, so a second copy of Quorvane started meanwhile is not kept out.</source>
        <translation>%1 %2 und gehört nicht dem Spiel, daher wird eine zweite, inzwischen gestartete Kopie von Quorvane nicht abgehalten.</translation>
    </message>
    <message>
        <source>Exit Quorvane</source>
        <translation>Quorvane beenden</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 is already running</source>
        <translation>%1 läuft schon</translation>
    </message>
    <message>
        <source>Duplicate Activation</source>
        <translation>Doppelter Start</translation>
    </message>
    <message>
        <source>FATAL INSTALLATION ERROR

Cannot find card images

Reinstall %1</source>
        <translation>SCHWERER INSTALLATIONSFEHLER

Die Kartenbilder fehlen

Installiere %1 neu</translation>
    </message>
    <message>
        <source>%1 Fatal Installation Error</source>
        <translation>%1 – Schwerer Installationsfehler</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>As this is the first time you have run %1,
you might want to try the AutoPlayer to watch the
game being played before you take a turn yourself.</source>
        <translation>Du startest %1 zum ersten Mal.
Vielleicht willst du erst dem Autopiloten beim Spielen
zusehen, bevor du selbst einen Zug machst.</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation>Autopilot</translation>
    </message>
    <message>
        <source>Welcome To %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
    <message>
        <source>Loading card images...</source>
        <translation>Kartenbilder werden geladen...</translation>
    </message>
    <message>
        <source>Examining registry...</source>
        <translation>Einstellungen werden geprüft...</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>Eights</source>
        <translation>Achten</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Jokers</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Joker</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Tie!</source>
        <translation>Gleichstand!</translation>
    </message>
    <message>
        <source>Cut
Again</source>
        <translation>Noch mal
abheben</translation>
    </message>
    <message>
        <source>Player
deals.</source>
        <translation>Spieler
gibt.</translation>
    </message>
    <message>
        <source>Opponent
starts.</source>
        <translation>Gegner
beginnt.</translation>
    </message>
    <message>
        <source>Player
starts.</source>
        <translation>Spieler
beginnt.</translation>
    </message>
    <message>
        <source>Opponent
deals.</source>
        <translation>Gegner
gibt.</translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Dein Blatt, %n Karte</numerusform>
            <numerusform>Dein Blatt, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opponent&apos;s hand, %n card(s)</source>
        <translation>
            <numerusform>Blatt des Gegners, %n Karte</numerusform>
            <numerusform>Blatt des Gegners, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard pile, %n card(s)</source>
        <translation>
            <numerusform>Ablagestapel, %n Karte</numerusform>
            <numerusform>Ablagestapel, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stock, %n card(s)</source>
        <translation>
            <numerusform>Talon, %n Karte</numerusform>
            <numerusform>Talon, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Meld %1: empty</source>
        <translation>Auslage %1: leer</translation>
    </message>
    <message>
        <source>the opponent&apos;s</source>
        <translation>vom Gegner</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>von dir</translation>
    </message>
    <message>
        <source>yours and the opponent&apos;s</source>
        <translation>von dir und vom Gegner</translation>
    </message>
    <message numerus="yes">
        <source>Meld %1, %2: unfinished, %n card(s)</source>
        <translation>
            <numerusform>Auslage %1, %2: angefangen, %n Karte</numerusform>
            <numerusform>Auslage %1, %2: angefangen, %n Karten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meld %1, %2: group of %3, %n card(s)</source>
        <translation>
            <numerusform>Auslage %1, %2: Satz %3, %n Karte</numerusform>
            <numerusform>Auslage %1, %2: Satz %3, %n Karten</numerusform>
        </translation>
    </message>
    <message>
        <source>Meld %1, %2: run of %3, %4 to %5</source>
        <translation>Auslage %1, %2: Folge in %3, %4 bis %5</translation>
    </message>
    <message numerus="yes">
        <source>Melds, %n meld(s)</source>
        <translation>
            <numerusform>Auslagen, %n Auslage</numerusform>
            <numerusform>Auslagen, %n Auslagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Table, for a new meld</source>
        <translation>Tisch, für eine neue Auslage</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, ausgewählt</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Opponent takes a card from the stock</source>
        <translation>Gegner nimmt eine Karte vom Talon</translation>
    </message>
    <message>
        <source>Opponent takes %1 from the pile</source>
        <translation>Gegner nimmt %1 vom Stapel</translation>
    </message>
    <message>
        <source>Opponent melds %1</source>
        <translation>Gegner legt %1 aus</translation>
    </message>
    <message>
        <source>Opponent lays off %1 on meld %2</source>
        <translation>Gegner legt %1 an Auslage %2 an</translation>
    </message>
    <message>
        <source>Opponent discards %1</source>
        <translation>Gegner wirft %1 ab</translation>
    </message>
    <message>
        <source>Initial discard from stock</source>
        <translation>Erste Abwurfkarte vom Talon</translation>
    </message>
    <message>
        <source>Discarded by opponent</source>
        <translation>Vom Gegner abgeworfen</translation>
    </message>
    <message>
        <source>Discarded by player</source>
        <translation>Vom Spieler abgeworfen</translation>
    </message>
    <message>
        <source>Seen taken by opponent</source>
        <translation>Vom Gegner sichtbar genommen</translation>
    </message>
    <message>
        <source>Seen taken by player</source>
        <translation>Vom Spieler sichtbar genommen</translation>
    </message>
    <message>
        <source>Unseen in player hand</source>
        <translation>Ungesehen im Blatt des Spielers</translation>
    </message>
    <message>
        <source>Melded by opponent</source>
        <translation>Vom Gegner ausgelegt</translation>
    </message>
    <message>
        <source>Melded by player</source>
        <translation>Vom Spieler ausgelegt</translation>
    </message>
    <message>
        <source>Unseen (in stock or opponent hand)</source>
        <translation>Ungesehen (im Talon oder im Blatt des Gegners)</translation>
    </message>
    <message>
        <source>Joker (%1 row)</source>
        <translation>Joker (Reihe %1)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Ace Low</source>
        <translation>Ass niedrig</translation>
    </message>
    <message>
        <source>Deal 7 Cards</source>
        <translation>7 Karten geben</translation>
    </message>
    <message>
        <source>7 Rounds</source>
        <translation>4 Rundensiege</translation>
    </message>
    <message>
        <source>5-10-15</source>
        <translation>5-10-15</translation>
    </message>
    <message>
        <source>Must Discard</source>
        <translation>Fertig mit Abwurf</translation>
    </message>
    <message>
        <source>Meld Discard</source>
        <translation>Abwurf auslegen</translation>
    </message>
    <message>
        <source>Born To Meld</source>
        <translation>Geboren zum Auslegen</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Rank Melds</source>
        <translation>Nur Sätze</translation>
    </message>
    <message>
        <source>Run Melds</source>
        <translation>Nur Folgen</translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation>Kreuz Zwei</translation>
    </message>
    <message>
        <source>Queen Spade</source>
        <translation>Pik Dame</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vier Gleiche</translation>
    </message>
    <message>
        <source>Going Out</source>
        <translation>Fertig werden</translation>
    </message>
    <message numerus="yes">
        <source> %n Game(s)</source>
        <translation>
            <numerusform> %n Partie</numerusform>
            <numerusform> %n Partien</numerusform>
        </translation>
    </message>
    <message>
        <source>Quorvane by Halberin</source>
        <translation>Quorvane von Halberin</translation>
    </message>
    <message>
        <source>Quorvane by Halberin - %1:%2, %3:%4</source>
        <translation>Quorvane von Halberin - %1:%2, %3:%4</translation>
    </message>
    <message>
        <source>Cut For Deal</source>
        <translation>Abheben, wer gibt</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation>Boni</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>Stop AutoPlay</source>
        <translation>Autopilot anhalten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <source>Stock:%1</source>
        <translation>Talon:%1</translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation>Talon:</translation>
    </message>
    <message>
        <source>Round:%1</source>
        <translation>Runde:%1</translation>
    </message>
    <message>
        <source>Round:</source>
        <translation>Runde:</translation>
    </message>
    <message>
        <source>Turn:%1</source>
        <translation>Zug:%1</translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation>Zug:</translation>
    </message>
    <message>
        <source>Hand:%1</source>
        <translation>Blatt:%1</translation>
    </message>
    <message>
        <source>Hand:</source>
        <translation>Blatt:</translation>
    </message>
    <message>
        <source>Net:%1</source>
        <translation>Netto:%1</translation>
    </message>
    <message>
        <source>Net:</source>
        <translation>Netto:</translation>
    </message>
    <message>
        <source>Your score %1, opponent&apos;s score %2</source>
        <translation>Deine Punkte %1, Punkte des Gegners %2</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Score sheet, game %1</source>
        <translation>Punkteblock, Partie %1</translation>
    </message>
    <message>
        <source>; round %1: you %2, opponent %3</source>
        <translation>; Runde %1: du %2, Gegner %3</translation>
    </message>
    <message>
        <source>; totals: you %1, opponent %2</source>
        <translation>; Summen: du %1, Gegner %2</translation>
    </message>
    <message>
        <source>%1,%2 won</source>
        <translation>%1,%2 gewonnen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Bonuses: %1</source>
        <translation>Boni: %1</translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation>Regeln: %1</translation>
    </message>
    <message>
        <source>C  D  S  H</source>
        <extracomment>The Distribution window&apos;s row letters of Clubs, Diamonds, Spades and Hearts, two blanks apart: each stands beside its row, and the screen reader reads them together.</extracomment>
        <translation>Kr  Ka  P  H</translation>
    </message>
    <message>
        <source> A  2  3  4  5  6  7  8  9 10  J  Q  K</source>
        <extracomment>The Distribution window&apos;s column heads, ace low: each letter or number ends a column three characters wide.</extracomment>
        <translation> A  2  3  4  5  6  7  8  9 10  B  D  K</translation>
    </message>
    <message>
        <source> 2  3  4  5  6  7  8  9 10  J  Q  K  A  J</source>
        <extracomment>The Distribution window&apos;s column heads, ace high, with the Joker (the last J) after it: each letter or number ends a column three characters wide.</extracomment>
        <translation> 2  3  4  5  6  7  8  9 10  B  D  K  A  J</translation>
    </message>
    <message>
        <source> 2  3  4  5  6  7  8  9 10  J  Q  K  A</source>
        <extracomment>The Distribution window&apos;s column heads, ace high: each letter or number ends a column three characters wide.</extracomment>
        <translation> 2  3  4  5  6  7  8  9 10  B  D  K  A</translation>
    </message>
    <message>
        <source>What can I do?</source>
        <translation>Was kann ich tun?</translation>
    </message>
    <message>
        <source>Give me a hint!</source>
        <translation>Gib mir einen Tipp!</translation>
    </message>
    <message>
        <source>Undo this turn</source>
        <translation>Diesen Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Align my cards</source>
        <translation>Meine Karten ausrichten</translation>
    </message>
    <message>
        <source>Stagger my cards</source>
        <translation>Meine Karten staffeln</translation>
    </message>
    <message>
        <source>Unlock sort</source>
        <translation>Sortierung freigeben</translation>
    </message>
    <message>
        <source>Sort by value</source>
        <translation>Nach Wert sortieren</translation>
    </message>
    <message>
        <source>Sort by suit</source>
        <translation>Nach Farbe sortieren</translation>
    </message>
    <message>
        <source>Don&apos;t color melds</source>
        <translation>Auslagen nicht färben</translation>
    </message>
    <message>
        <source>Color melds</source>
        <translation>Auslagen färben</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 deselected</source>
        <translation>%1 abgewählt</translation>
    </message>
</context>
</TS>
