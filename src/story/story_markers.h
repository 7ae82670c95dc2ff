#pragma once

/// "Nostory.txt" in the working folder: the story sequences show no scene and go straight
/// on. Tested once at start, before the story screens are made.
inline int NoStory = 0;
