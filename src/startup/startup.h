#pragma once

/// The program's start, in one explicit order. Phase one starts the platform and sets the
/// class-level values that are not constants; phase two makes every program-wide object,
/// screen and window once, builds the text styles, reads the language and the title and
/// registers the tunables; then the start-up sequence opens graphics and enters the main
/// loop, which ends the program from inside a frame.
void RunVelmora();

/// Phase one: the platform's facilities, then the class-level values.
void StartPlatform();
/// Phase two: the program-wide objects, in their fixed order.
void MakeProgramObjects();
/// Creates every screen, window and loader once, in their fixed order, and plugs the
/// screens into the game flow.
void MakeScreens();
/// Makes the map screen and plugs the city map into the profile, the profile list and the
/// yes/no window.
void MakeCityMap();
/// The intro and outro screens, then the raid story and background-show windows.
void MakeStoryScenes();
/// The dialog and tip windows, with the story's links to its peers.
void MakeStoryOverlays();
/// The loader of the dialogs' characters.
void MakeCharactersLoader();
/// The dialog bubble's tunables.
void RegisterStoryTunables();
/// Makes the map screen and hands it to the game flow.
void MakeMapScreen();
/// Completes, on every loaded profile's map, the purchase that a quit may have cut short.
void FinishProfilesLastPurchases();
/// Registers the tunables that "Data/GlobalVars.txt" may set, in their fixed order.
int RegisterTunables();
/// Seeds the random numbers, sets up the folders, the settings, the sound catalogue and the
/// graphics, applies the tunables, fills the loading list and runs the controller.
[[noreturn]] void InitSequence();
/// Lets go of every program-wide object that holds pictures, fonts or sounds, while the
/// platform that made them still stands; the program's end unwinds through it.
void ReleaseProgramObjects();
/// Saves the player profiles, then the settings. Every way of quitting runs it first.
int SaveOnQuit();
