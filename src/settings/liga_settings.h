#pragma once
// The settings dialogs' registrations: the line-style dialogs the chart
// window's colour commands open.
namespace qv {

class Registro;

void LigaSettings(Registro& r);

}  // namespace qv
