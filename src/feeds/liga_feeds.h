#pragma once

namespace qv {

class Registro;

// The live data links: what the chart windows reach of them.
void LigaFeeds(Registro& r);

}  // namespace qv
