/*
 * Passes the arguments, without the program's name, to `run_command` and returns its status.
 */
#include "standins/zhvmap/zhvmap.h"

int main(int argc, char** argv) { return vorentis::zhvmap::run_command({argv + 1, argv + argc}); }
