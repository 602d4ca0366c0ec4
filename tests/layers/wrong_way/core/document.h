#pragma once
// A core header that reaches up into the files layer.

#include "files/open_turn_file.h"
