#pragma once
// Everything of the task library: tasks, frame waits, cancellation and routines.

#include "engine/tasks/awaits.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/routines.h"
#include "engine/tasks/task.h"
