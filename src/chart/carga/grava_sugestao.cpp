#include "chart/carga/grava_sugestao.h"

#include "chart/carga/abre_consulta.h"
#include "chart/carga/titulo_grafico.h"
#include "data/con_db.h"
#include "platform/relogio.h"
#include "platform/textos.h"

#include <cstdio>

namespace qv {

std::optional<std::string> DescricaoSugestao(std::string_view titulo) {
  const size_t d = titulo.find('-');
  const size_t p = titulo.size() > 14 ? titulo.find('(', 14) : std::string_view::npos;
  if (d == std::string_view::npos || p == std::string_view::npos || p < d + 1) return std::nullopt;
  return std::string(AparaEspacos(titulo.substr(d + 1, p - d - 1)));
}

void GravaSugestao(ProgramaDoBanco& programa, const EstadoJanelaGrafico& estado) {
  const Relogio& relogio = programa.RelogioDoPrograma();
  const std::string& papel = estado.tagTicker;
  const std::string& titulo = estado.valores.titulo;
  if (papel.empty() || titulo.find(papel) == std::string::npos) return;
  const std::string tempo = CodigoPeriodo(estado.valores.periodo, estado.valores.intervalo);
  const int janela = estado.valores.janela;
  const auto descricao = DescricaoSugestao(titulo);

  ConSup(programa);
  const int64_t antes = SegundosDesdeEpoca(relogio.Agora());
  const Resultado achado = AbreConsulta(programa, "SELECT Acessos FROM tblSugest WHERE Papel = ? AND Tempo = ? AND Graf = ?",
                                        2, "", {papel, tempo, janela});
  const bool lento = SegundosDesdeEpoca(relogio.Agora()) - antes >= 2;
  BancoDados& sup = ConexaoSup();
  if (lento) sup.Executa("DELETE FROM tblSugest");
  if (descricao && achado.ok) {
    if (achado.Vazio()) {
      sup.Executa("INSERT INTO tblSugest (Papel, Descr, Tempo, Graf, Acessos, Data) VALUES (?, ?, ?, ?, 1, ?)",
                  {papel, *descricao, tempo, janela, HojeAMD(relogio)});
    } else {
      sup.Executa("UPDATE tblSugest SET Descr = ?, Acessos = ?, Data = ? WHERE Papel = ? AND Tempo = ? AND Graf = ?",
                  {*descricao, achado[0]["Acessos"].Inteiro() + 1, HojeAMD(relogio), papel, tempo, janela});
    }
  }
  FechaSup();
}

}  // namespace qv
