#pragma once

class TMap;

/// Reads the language's map object texts and "Data/MapScreen/MapObjects.txt" into
/// `MapObjectsList`, resolves every hide and show list once all objects exist, and loads the
/// pictures that the police lights and the cars share. A block of no known "Type" makes no
/// object and takes no layer.
void LoadMapObjects();

/// Writes every object of `MapObjectsList`, then any object of the map that the list does not
/// hold, into a new "Data/MapScreen/MapObjects.txt", with every key that the reader takes,
/// so that reading it back makes the same objects.
void SaveMapObjects(TMap& map);
