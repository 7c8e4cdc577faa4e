// The program this build of camera control belongs to.  Camera control is
// built once for each user-interface program, and each build defines this
// function once, so every unit of a program reads the same answer.
#pragma once

#include "camera_models.h"

Program thisProgram();
