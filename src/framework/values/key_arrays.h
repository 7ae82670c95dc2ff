#pragma once

#include <memory>
#include <vector>

#include "framework/values/dim.h"
#include "framework/values/rgb.h"
#include "platform/core/list.h"

/// Block files of keys: one entry per key, whose first value is the key's text form in
/// double quotes (so its commas stay inside one value). Paths are used as given.

/// The keys of every top-level entry; a missing file is reported and gives no keys.
std::vector<TDimPtr> LoadDimArray(const String& path);
std::vector<TRGBPtr> LoadRGBArray(const String& path);
/// Rectangles from the first four values of every top-level entry, read as integers.
std::vector<TDimPtr> LoadRectArray(const String& path);
std::unique_ptr<TList<TDim>> LoadDimList(const String& path);
/// One key array per top-level block named "DIMARRAY".
std::unique_ptr<TList<std::vector<TDimPtr>>> LoadDimArrayList(const String& path);
int SaveDimArray(const std::vector<TDimPtr>& keys, const String& path);
/// The list's keys, copied in order; other items leave empty slots at the end.
std::vector<TDimPtr> DimListToArray(const TList<TObject>& list);
/// Saves the list's keys; the empty slots are left out.
int SaveDimList(const TList<TObject>& list, const String& path);
int SaveDimArrayList(const TList<std::vector<TDimPtr>>& arrays, const String& path);
