/*
 * Starts the translator by handing the process's arguments to `program_main`.
 */
#include "programs/kltran/kltran.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLTRAN); }
