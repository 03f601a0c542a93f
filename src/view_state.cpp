#include "view_state.h"
