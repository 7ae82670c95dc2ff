#pragma once

/// Gives the level screen's class-level values their first value: the two fly-object
/// particle packages made whole, the caption images, the caption phases and the power-up
/// buttons' icon slots empty. Start-up runs it once, in its first phase.
void InitLevelClassValues();

/// Lets go of the level screen, its windows, its flights and captions and every picture and
/// particle package of its classes, while the platform still stands.
void ReleaseLevelObjects();

/// Makes the level screen and plugs it into the game flow.
void CreateLevelScreen();
