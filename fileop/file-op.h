// The file operations library: free functions with one result convention each.
#pragma once

#include "file-info.h"
#include "file-copy.h"
#include "file-misc.h"
#include "stop-request.h"
#include "tmp-name.h"
