// The reader's include for the format vocabulary, which the package writer shares from the model.
#pragma once

#include "model/PdsVocabulary.h"
