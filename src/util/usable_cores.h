#pragma once
// The number of processors this process may keep busy: those its CPU affinity
// allows, fewer when a control group's CPU quota grants less time.

int UsableCores();
