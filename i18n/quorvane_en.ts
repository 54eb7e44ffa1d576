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
</context>
</TS>
