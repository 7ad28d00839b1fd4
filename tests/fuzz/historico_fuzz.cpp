// Arbitrary bytes as a history reply of the quote host and as a foreign
// price series: the reader gives the whole reply or names a bad spot inside
// it, what it accepts is written back to a reply it reads the same, and a
// converted series always makes a reply the reader accepts, with the bars
// as converted, whatever the page's title.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "market/historico_externo.h"
#include "market/resposta_historico.h"

namespace {

void Confere(bool condicao) {
  if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  for (qv::TipoHistorico tipo : {qv::TipoHistorico::Diario, qv::TipoHistorico::Intraday}) {
    const qv::LeituraHistorico l = qv::LeRespostaHistorico(bytes, tipo);
    if (l.resposta) {
      const qv::LeituraHistorico de_novo = qv::LeRespostaHistorico(qv::EscreveRespostaHistorico(*l.resposta), tipo);
      Confere(de_novo.resposta && *de_novo.resposta == *l.resposta);
    } else {
      Confere(l.posicao <= bytes.size() && !l.erro.empty());
    }
    const auto registros = qv::ConverteSerie(bytes, tipo);
    // Under the page's own title too: the records read back as converted.
    for (const std::string& nome : {std::string("N"), qv::NomeDaPaginaHistorica(bytes, "X")}) {
      const qv::LeituraHistorico convertida = qv::LeRespostaHistorico(qv::MontaRespostaExterna(nome, registros, tipo), tipo);
      Confere(convertida.resposta.has_value() && convertida.resposta->registros == registros);
    }
  }
  (void)qv::DataMaisRecente(bytes);
  return 0;
}
