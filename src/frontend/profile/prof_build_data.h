#pragma once

/// The record of one map object that the player bought: the profile keeps one per purchase,
/// in the order of purchase, and their number over 32 is the map's progress.
class TProfBuildData {
 public:
  TProfBuildData() = default;
  explicit TProfBuildData(int objectId) : id(objectId) {}
  int id = 0;
};
