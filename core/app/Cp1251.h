#pragma once
// The code page's old place, kept only for tools/mkdata/lib/GlossRussian.cpp, which another branch
// is changing at the same time. Once that include reads "text/CodePage1251.h", delete this file.
#include "text/CodePage1251.h"
