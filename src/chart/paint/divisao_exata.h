#pragma once
// Moved to the kernel library; kept while the chart folder is being split.
#include "indicadores/divisao_exata.h"
