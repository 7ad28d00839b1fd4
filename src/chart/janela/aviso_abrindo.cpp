/*
 * Shows the notice on construction and hides it on destruction; the referenced notice must outlive
 * the object.
 */
#include "chart/janela/aviso_abrindo.h"

namespace qv {

AvisoAbrindoDurante::AvisoAbrindoDurante(AvisoAbrindo& aviso, int janela) : aviso_(aviso) { aviso_.Mostra(janela); }

AvisoAbrindoDurante::~AvisoAbrindoDurante() { aviso_.Esconde(); }

}  // namespace qv
