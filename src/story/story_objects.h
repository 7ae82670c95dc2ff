#pragma once

/// Lets go of every story object that holds pictures, fonts or sounds: the characters, the
/// dialogs, the tips, the story screens and windows and their class-level pictures.
void ReleaseStoryObjects();
