// The run description and result files of the grid runner: any text gives
// the whole file or the first bad spot within it, and what was read,
// written again, reads back as the same text; a description read by
// stepping over the bars first gives the same.
#include "strategy/corridas/arquivo_grade.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "strategy/corridas/fontes_estudos.h"

namespace {

std::vector<std::string> Sementes() {
  qv::DescricaoGrade d;
  d.estrategia.estudos.push_back(qv::SlotDoEstudo(0, "MACD", "", 0));
  d.estrategia.estudos.push_back(qv::SlotDoEstudo(1, "DMI", "1", 0));
  qv::SimboloCorrida s;
  s.simbolo = "PETR4";
  s.titulo = "PETR4 (D)";
  for (int k = 0; k < 3; ++k) {
    qv::Barra b;
    b.data = {20210104 + k, 0, qv::FormaData::Dia};
    b.abert = b.max = b.min = b.fech = 10 + k;
    s.serie.Acrescenta(b);
  }
  d.simbolos.push_back(s);
  d.conjuntos.push_back({});
  qv::ResultadoBacktest r;
  r.operacoes.push_back({"04/01/21", 1, "05/01/21", 2, false, 100});
  r.resultados = {1.5};
  r.Papel = "PETR4.D";
  return {*qv::TextoDescricaoGrade(d), qv::TextoResultadosGrade({r, std::nullopt}),
          qv::TextoResultadosGrade({r})};
}

}  // namespace

extern const std::vector<std::string> kSementesFuzz = Sementes();

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
  const qv::LeituraDescricaoGrade d = qv::LeDescricaoGrade(texto);
  if (!d.descricao && (d.erro > texto.size() || d.mensagem.empty())) std::abort();
  // Asked for every symbol's bars, the reading that steps over them first
  // takes or refuses the text as the whole reading does, at the same spot.
  const qv::LeituraDescricaoGrade todos =
      qv::LeDescricaoGrade(texto, [](const qv::DescricaoGrade& x) { return qv::SimbolosLidos{0, x.simbolos.size()}; });
  if (todos.descricao.has_value() != d.descricao.has_value() || todos.erro != d.erro || todos.mensagem != d.mensagem)
    std::abort();
  if (d.descricao && qv::TextoDescricaoGrade(*todos.descricao) != qv::TextoDescricaoGrade(*d.descricao)) std::abort();
  if (d.descricao) {
    const std::optional<std::string> escrito = qv::TextoDescricaoGrade(*d.descricao);
    if (!escrito) std::abort();
    const qv::LeituraDescricaoGrade de_novo = qv::LeDescricaoGrade(*escrito);
    if (!de_novo.descricao || qv::TextoDescricaoGrade(*de_novo.descricao) != escrito) std::abort();
  }
  for (size_t esperados : {1u, 2u}) {
    const qv::LeituraResultadosGrade r = qv::LeResultadosGrade(texto, esperados);
    if (!r.resultados && (r.erro > texto.size() || r.mensagem.empty())) std::abort();
    if (r.resultados) {
      if (r.resultados->size() != esperados) std::abort();
      const std::string escrito = qv::TextoResultadosGrade(*r.resultados);
      const qv::LeituraResultadosGrade de_novo = qv::LeResultadosGrade(escrito, esperados);
      if (!de_novo.resultados || qv::TextoResultadosGrade(*de_novo.resultados) != escrito) std::abort();
    }
  }
  return 0;
}
