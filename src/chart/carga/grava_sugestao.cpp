/*
 * Keeps a count of chart loads in tblSugest, per symbol, period code and window. SugestaoDaCarga
 * turns the window's state into a self-contained record, and GravaSugestao writes it, so the write
 * can happen later than the load.
 */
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
  // The "(" is sought from position 14 on, so "ABCD3 - EMPRESA ON (LOTE PADRAO)" gives "EMPRESA
  // ON". A "(" before the first hyphen would make the length below wrap around, hence the last
  // test.
  if (d == std::string_view::npos || p == std::string_view::npos || p < d + 1) return std::nullopt;
  return std::string(AparaEspacos(titulo.substr(d + 1, p - d - 1)));
}

std::optional<RegistroSugestao> SugestaoDaCarga(ProgramaDoBanco& programa, const EstadoJanelaGrafico& estado) {
  const std::string& papel = estado.tagTicker;
  const std::string& titulo = estado.valores.titulo;
  // A title that does not contain the ticker may describe another symbol, so nothing is recorded.
  if (papel.empty() || titulo.find(papel) == std::string::npos) return std::nullopt;
  return RegistroSugestao{papel, DescricaoSugestao(titulo), CodigoPeriodo(estado.valores.periodo, estado.valores.intervalo),
                          estado.valores.janela, HojeAMD(programa.RelogioDoPrograma())};
}

void GravaSugestao(ProgramaDoBanco& programa, const RegistroSugestao& r) {
  const Relogio& relogio = programa.RelogioDoPrograma();
  ConSup(programa);
  // The clock is read after ConSup, so only the lookup counts towards the two-second limit.
  const int64_t antes = SegundosDesdeEpoca(relogio.Agora());
  const Resultado achado = AbreConsulta(programa, "SELECT Acessos FROM tblSugest WHERE Papel = ? AND Tempo = ? AND Graf = ?",
                                        2, "", {r.papel, r.tempo, r.janela});
  const bool lento = SegundosDesdeEpoca(relogio.Agora()) - antes >= 2;
  BancoDados& sup = ConexaoSup();
  if (lento) sup.Executa("DELETE FROM tblSugest");
  // Without a description or a successful lookup no count is written, but FechaSup still runs.
  if (r.descricao && achado.ok) {
    if (achado.Vazio()) {
      sup.Executa("INSERT INTO tblSugest (Papel, Descr, Tempo, Graf, Acessos, Data) VALUES (?, ?, ?, ?, 1, ?)",
                  {r.papel, *r.descricao, r.tempo, r.janela, r.data});
    } else {
      sup.Executa("UPDATE tblSugest SET Descr = ?, Acessos = ?, Data = ? WHERE Papel = ? AND Tempo = ? AND Graf = ?",
                  {*r.descricao, achado[0]["Acessos"].Inteiro() + 1, r.data, r.papel, r.tempo, r.janela});
    }
  }
  FechaSup();
}

void ServicosCarga::gravaSugestao(const RegistroSugestao& registro) const { GravaSugestao(banco(), registro); }

void GravaSugestao(ProgramaDoBanco& programa, const EstadoJanelaGrafico& estado) {
  if (const std::optional<RegistroSugestao> r = SugestaoDaCarga(programa, estado)) GravaSugestao(programa, *r);
}

}  // namespace qv
