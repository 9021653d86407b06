/*
 * Passes the command line to RunGlosser and returns its exit status.
 */
#include "GlossCommand.h"

int main(int argc, char** argv) { return tavrolex::RunGlosser(argc, argv); }
