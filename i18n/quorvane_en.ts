<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Assistant</name>
    <message numerus="yes">
        <source>Meld the %1 for %n points.</source>
        <translation>
            <numerusform>Meld the %1 for %n points.</numerusform>
            <numerusform>Meld the %1 for %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meld the %1 of %2 for %n points.</source>
        <translation>
            <numerusform>Meld the %1 of %2 for %n points.</numerusform>
            <numerusform>Meld the %1 of %2 for %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>You took the %1, but it cannot be melded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Assistant - Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to complete your turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(The %1 was added from the stock)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You could...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the unfinished meld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a new card from the stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the new card or the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and you&apos;re out!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Assistant (Continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane  Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You know that the opponent holds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The opponent knows you hold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not yet seen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing seen to recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing unseen to deduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall seen cards, or deduce unseen cards?</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you didn&apos;t want to take discards after all, click on the stock (where the red cross is).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otherwise meld cards and discard from your hand to end the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take A Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a new card from the stock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a new card from the stock.  Alternatively, you may take the last card of the discard heap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or you may select any discard, if you are able to meld it on this turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Turn To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must meld the discard you selected.  Select more of your cards to create a new meld, or add this card to an existing meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must meld the discard you selected.  Select more of your cards to create a new meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or &quot;Undo&quot; to start your turn over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must discard your last card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not &quot;born&quot; until you have taken and melded from the discard pile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>However, taking the last discard (as an alternative to taking a new card from the stock) doesn&apos;t count.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you wish, select more of your cards for melding. Then click on an existing meld, or on the mat for a new meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select more of your cards for melding, then click on the mat to execute the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the mat to execute the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or left-click on each of the highlighted cards to deselect them, and then discard one of your cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot meld because you have not yet been &quot;born&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard one of your cards to end your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select three or more cards to make a new meld, or select one or more cards to add to an existing meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select three or more cards to make a new meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or discard one of your cards to end your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Quorvane Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a word to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h1&gt;Quorvane Help&lt;/h1&gt;&lt;p&gt;The help file could not be opened.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;AutoPlayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Change Players...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;deal Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Score&amp;board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;wap Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Music Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Round Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;League Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hall Of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Rules/&amp;Bonuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Explain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Suggest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help On Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main &amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadMe &amp;File (Halberin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;ReadMe File (Quorvane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Halberin Home Page (Internet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent&apos;s turn to start first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn to start first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won the cut for deal

Opponent&apos;s turn to start first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent won the cut for deal

Your turn to start first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1 - Round %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Can&apos;t Do That</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Tied This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Tied This Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Won This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Won This Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lost This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Lost This Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cards have been drawn
Do you want to take discards?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No More Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Of Round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

     Play Another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>END OF GAME %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redeal Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot enable Speak-To-Me

Check speech file definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load Speech Dictionary File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load Sound Font File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Cannot Change Card Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To correctly adjust font sizes for good appearance at your resolution setting,
Quorvane needs to use the &quot;Small Fonts&quot; and &quot;MS Sans Serif&quot; fonts.

Because either or both of these have been removed from your system,
or because non-TrueType fonts have been disabled, this is not possible.

Please rectify the installation of these fonts for proper display of text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Error - Cannot adjust font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can no longer find file: %1

Adjust Screen Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Main Effect File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can no longer find  file: %1

Adjust Screen Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Table Effect File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to end the round?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is meldable

Are you sure you want to discard it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Music File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SoundFont was found, so the music cannot play.

Install the instruments for MIDI music (a General MIDI SoundFont, such as the package fluid-soundfont-gm or timgm6mb-soundfont), or name a SoundFont file in the SDL_SOUNDFONTS environment variable, and start the game again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can no longer find MIDI file: %1

Adjust Music Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can no longer find the music folder: %1

Adjust Music Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t defined your music file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Start Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Is Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:     %1

Folder: %2

Mode:  %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Currently Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished.  Resume normal play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane AutoPlayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent has declined to take
cards from the discard pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -  Version %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown compiler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built with %1 for %2, with %3.

%4 is free software under the GNU General Public License, version 3 or later.

It uses Qt (GNU LGPL 3), SDL 2 and SDL_mixer (zlib licence), FluidSynth (GNU LGPL 2.1), eSpeak NG (GNU GPL 3), libwmf (GNU LGPL 2), the TimGM6mb SoundFont (GNU GPL 2) and the URW base 35 fonts (GNU AGPL 3 with a font exception). Thanks to their authors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to access Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to associate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find QUORVANE.QHC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a link to nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Card Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initiating AutoPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unfinished round could not be restored; a new round is dealt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Distribution Legend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>Carefree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Champion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grandmaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoPlayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Skill Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent Skill Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Unused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save updated scoreboard for %1 first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use letters and numbers only (no spaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many characters, name ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player List Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a player before adding another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no scoreboard can be made for a new player.
The game goes on with the players there are, but new scores cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>of the scoreboards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is taken by Quorvane and its AutoPlayer.
Please choose another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so no scoreboard can be made for %2.
The game goes on, but its scores cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be written, so the scoreboard for %2 cannot be saved.
The game goes on, but its scores cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unreadable Scoreboard File for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read.
The game goes on with an empty scoreboard, and that file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2, not a scoreboard.
The game goes on with an empty scoreboard, and that file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset this scoreboard?
(&quot;Yes&quot; to reset, &quot;No&quot; to exit Quorvane)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt Scoreboard File for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scoreboard for %1 could not be reset: the folder %2 cannot be written.
The game goes on with an empty scoreboard, and the file is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scoreboard for %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save updated scoreboard for %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard saved for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quickly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quietly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Player Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom (%1 x %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Crosshatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Musical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoresheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard Losses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent Melds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table color may be changed but is not displayed while Table Effect is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mat color may be changed but is not displayed while Mat Effect is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.  Select black for inverted highlighting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see cards clearly, use a light color.  (Black indicates inverted highlighting.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a color test</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: At the current 16-color system resolution setting,
the use of images of 256 or more colors for the Table Effect,
Mat Effect and/or Custom Card Back, will likely result in
unattractive color displays.

You are advised to select 16-color images only, or adjust your
system configuration to a color resolution greater than 256
colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 32-bit version of Quorvane requires that one of the Drag and Drop options be selected.  This is due to graphics instability which would occur if a card display were dragged with a custom mousepointer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Automatic when scoring in status bar - see &quot;Screen&quot; tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Display Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select music file before enabling music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot Enable Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternative Game Scores Display Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card &amp;&amp; Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quicker Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Music File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phonetic Dictionary </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoResume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoMouse - Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoMouse - Dialogs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Error Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No  Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Start Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Melded Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Card Values (melded or held)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Points Awarded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Table effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Mat effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress 3D effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Rules/Bonuses panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the title bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the status bar (and suppress status messages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw rounded corners on cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always overlap melds at least 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Persian&quot; style deck (including Jokers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal seven cards (instead of thirteen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut for deal at the start of each new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not deal cards individually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal cards silently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress card animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress card display when dragging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use standard mousepointer icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not wait for silence between sounds and related actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start dealing automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume the previous game when starting Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the mouse pointer with the cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the mouse pointer to message boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display errors as dialog boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress Tool Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress status messages (except errors) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress reminders of who starts each round </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not sound the bell (or beep) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard protect (confirm from popup menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn if card is meldable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not sort player&apos;s hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When sorting, sort aces as low values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When sorting, sort within suits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display suit groups at different height levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick display (do not pause)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress highlighting when discards are taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress highlighting when stock card is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display cards face up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...but only at the end of a round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display melded cards in color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... but only at the end of a round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play best of seven rounds (instead of 500 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use simplified scoring (5-10-15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace may only be melded as a low value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When taking a single discard, it must be melded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melding is only permitted when player is &quot;born&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only melds of the same rank are permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only melds of runs are permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players must play a discard to go out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of clubs (50 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen of Spades (50 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melding four of a kind (Double meld score)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going out to end a round (20 points)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single File Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat File Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle through directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random within directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not hold settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than any settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences file %1 %2, so the preferences start from their defaults.
It was set aside as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences file %1 %2, so the preferences start from their defaults.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences could not be saved in %1.
They last only until Quorvane ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences cannot be saved: %1 cannot be written.
The game goes on, but changes to the preferences last only until Quorvane ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system is not configured to play sound effects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Effect File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds (*.wav) | *.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system is not configured to play MIDI music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI Music File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midi Files (*.mid) | *.mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[none]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system is not configured to play speech.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Sound/action synchronization is defined under the &quot;Sound&quot; tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinSpeech Voice Font File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Fonts (*.wsf) | *.wsf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinSpeech Phonetic Dictionary File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionaries (*.wsd) | *.wsd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Speech System (%1-bit) not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes at the next start of Quorvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Effect File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.wmf; *.bmp) | *.wmf;*.bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Effect File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps(*.wmf; *.bmp)|*.wmf;*.bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not automatically resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize per window size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize to largest possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Card Back File Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to these deal options will abandon the current round and result in a new deal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane Preferences for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Cards may appear differently at actual size displayed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Setting up game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting for deal...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your turn.  Take a card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play your turn.  Meld or discard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a meld to add card(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least three cards to meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on table to play new meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on the table to play the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent is thinking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading card images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of AutoPlay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  &lt;--- Press button to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoPlay: Player&apos;s Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AutoPlay: Opponent&apos;s Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard.  (You are not yet &quot;born&quot;.)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Refusals</name>
    <message>
        <source>Wait for your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard to end your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select cards for melding first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete unfinished meld first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a card to start your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must discard your last card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t taken a card yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect cards before discarding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot select more than thirteen cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have a discardable card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These cards cannot meld together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected card doesn&apos;t fit with the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected cards do not fit with the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock card cannot fit with the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That discard does not fit with the meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot discard the card you just took.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must meld this card (or &quot;undo&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo (you took a new card).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot meld until you have been &quot;born&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot go out with an unfinished meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no room for another meld.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Player Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Player Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widest Winning Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrowest Winning Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest Opponent Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest Opponent Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Widest Losing Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Narrowest Losing Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> &lt;none&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n round(s)</source>
        <translation>
            <numerusform>%n round</numerusform>
            <numerusform>%n rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s)</source>
        <translation>
            <numerusform>%n game</numerusform>
            <numerusform>%n games</numerusform>
        </translation>
    </message>
    <message>
        <source>Game %1: Rounds Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1: Game Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1: no rounds completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1: you won %2, opponent %3 after %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game %1: you %2, opponent %3 after %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Games Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Won %2, Lost %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Against %2: Won %3, Lost %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: you won %3 and lost %4; the last game won by %5; win rate over the last %6 %7%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 against %2: you won %3 and lost %4; the last game lost by %5; win rate over the last %6 %7%</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds Won By You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds Won By Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent&apos;s Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Rate (Last %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores For Current Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games Won:  %1 %2,  Opponent %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall Of Fame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>League Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your &amp;Games Against:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Games Against</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show As &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four Rounds Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>500 Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds Won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Rate, Last %1 Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Rate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores Of Games Against:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round scores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Cut Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your deal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My deal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are You Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I start Game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You start Game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I start Round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You start Round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for your turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must discard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select cards first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unfinished meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dee select cards first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In valid meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must meld this card..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click right button to discard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not born.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No room for a meld.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thee stock is empty, do you want discards?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I won round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We tied round %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We tied game %1 with %2 each.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I won game %1 by %2 rounds to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won game %1 by %2 rounds to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I won game %1 by %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You won game %1 by %2 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. . . . Play another?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the round?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I would do this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And now this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume normal play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 . . . .%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I score %1 points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and another%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut for deal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press button to start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These are your options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select autoplayer skill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select opponent skill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select next player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save scoreboard?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard not reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take care %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoreboard saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I will be silent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing 1 2 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences file not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The round could not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hall of fame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round scoreboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Starting music...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Quorvane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading game window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous run of %1 did not exit normally.

You may enter &quot;Safe Mode&quot;, whereby all image and
sound effects will be deselected and will need to be
renabled via &quot;Preferences&quot; if and when you believe
that the problem is resolved.

Do you want to start in Safe Mode?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Abnormal Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs a whole number, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--turns needs a whole number up to 1000, not %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no home folder: HOME is not set to one and the password database gives none for this user. Set HOME to the folder the game may keep its settings and scores in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be made, so a second copy of Quorvane started meanwhile is not kept out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 that is not the game&apos;s, so a second copy of Quorvane started meanwhile is not kept out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Quorvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Activation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FATAL INSTALLATION ERROR

Cannot find card images

Reinstall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Fatal Installation Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As this is the first time you have run %1,
you might want to try the AutoPlayer to watch the
game being played before you take a turn yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoplay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome To %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading card images...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examining registry...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Ace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>King</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sevens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jokers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tie!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut
Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player
deals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent
starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player
starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent
deals.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Your hand, %n card(s)</source>
        <translation>
            <numerusform>Your hand, %n card</numerusform>
            <numerusform>Your hand, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opponent&apos;s hand, %n card(s)</source>
        <translation>
            <numerusform>Opponent&apos;s hand, %n card</numerusform>
            <numerusform>Opponent&apos;s hand, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard pile, %n card(s)</source>
        <translation>
            <numerusform>Discard pile, %n card</numerusform>
            <numerusform>Discard pile, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stock, %n card(s)</source>
        <translation>
            <numerusform>Stock, %n card</numerusform>
            <numerusform>Stock, %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Meld %1: empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the opponent&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yours and the opponent&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Meld %1, %2: unfinished, %n card(s)</source>
        <translation>
            <numerusform>Meld %1, %2: unfinished, %n card</numerusform>
            <numerusform>Meld %1, %2: unfinished, %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Meld %1, %2: group of %3, %n card(s)</source>
        <translation>
            <numerusform>Meld %1, %2: group of %3, %n card</numerusform>
            <numerusform>Meld %1, %2: group of %3, %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>Meld %1, %2: run of %3, %4 to %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Melds, %n meld(s)</source>
        <translation>
            <numerusform>Melds, %n meld</numerusform>
            <numerusform>Melds, %n melds</numerusform>
        </translation>
    </message>
    <message>
        <source>Table, for a new meld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent takes a card from the stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent takes %1 from the pile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent melds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent lays off %1 on meld %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent discards %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initial discard from stock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarded by opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discarded by player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen taken by opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen taken by player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unseen in player hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melded by opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melded by player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unseen (in stock or opponent hand)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joker (%1 row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ace Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal 7 Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-10-15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meld Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born To Meld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank Melds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run Melds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two of Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queen Spade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> %n Game(s)</source>
        <translation>
            <numerusform> %n Game</numerusform>
            <numerusform> %n Games</numerusform>
        </translation>
    </message>
    <message>
        <source>Quorvane by Halberin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvane by Halberin - %1:%2, %3:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut For Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonuses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(None)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop AutoPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score %1, opponent&apos;s score %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score sheet, game %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; round %1: you %2, opponent %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; totals: you %1, opponent %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2 won</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonuses: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C  D  S  H</source>
        <extracomment>The Distribution window&apos;s row letters of Clubs, Diamonds, Spades and Hearts, two blanks apart: each stands beside its row, and the screen reader reads them together.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> A  2  3  4  5  6  7  8  9 10  J  Q  K</source>
        <extracomment>The Distribution window&apos;s column heads, ace low: each letter or number ends a column three characters wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2  3  4  5  6  7  8  9 10  J  Q  K  A  J</source>
        <extracomment>The Distribution window&apos;s column heads, ace high, with the Joker (the last J) after it: each letter or number ends a column three characters wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2  3  4  5  6  7  8  9 10  J  Q  K  A</source>
        <extracomment>The Distribution window&apos;s column heads, ace high: each letter or number ends a column three characters wide.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What can I do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give me a hint!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo this turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align my cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stagger my cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t color melds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color melds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deselected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
