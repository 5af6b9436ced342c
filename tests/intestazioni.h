#pragma once
// The headers nearly every test program reads, compiled once for all of
// them: parsing Qt's and the board's headers again in each of a hundred
// programs was most of the time the tests took to build.
#include "testkit/board.h"
#include "testkit/bytes.h"
#include "testkit/world.h"

#include <QtTest>
