/*
 * Entry point of tavrolex-usage; RunUsage handles the arguments and gives the exit status.
 */
#include "UsageCommand.h"

int main(int argc, char** argv) { return tavrolex::RunUsage(argc, argv); }
