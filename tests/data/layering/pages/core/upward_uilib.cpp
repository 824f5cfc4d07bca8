#include "uilib/parsed_edit.h"
