/*
 * Reduces a name to its grouping key, so " Ética " gives "ETICA".
 */
#include "portfolio/nomes_carteira.h"

#include "common/conversoes.h"
#include "platform/textos.h"

namespace qv {

std::string ChaveNomeCarteira(std::string_view nome) { return Maiusculas(TiraAcentos(AparaEspacos(nome))); }

}  // namespace qv
