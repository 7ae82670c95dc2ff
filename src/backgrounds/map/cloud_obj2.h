#pragma once

#include "backgrounds/objects/cloud_obj.h"

/// A cloud of the map's cloud band: a cloud of a background's band, drawn at an offset.
class TCloudObj2 : public TCloudObj {};
