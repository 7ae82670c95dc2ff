/*
 * Reports a path's entry kind as an integer switch.
 */
#include "app/system/markers.h"

#include "platform/system/files.h"

int CheatsMode = 0;

int MarkerFlag(const String& name) {
  return static_cast<int>(FileType(name));
}
