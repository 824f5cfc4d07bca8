#include "tests/document/document_fixture.h"
