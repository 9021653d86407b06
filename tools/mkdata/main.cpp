/*
 * Entry point that returns RunMkdata's exit status for the command line.
 */
#include "MkdataCommand.h"

int main(int argc, char** argv) { return tavrolex::RunMkdata(argc, argv); }
