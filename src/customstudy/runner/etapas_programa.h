#pragma once
// The stages of a custom-study run as the program runs them: the stored
// definition and pane variables, the special studies' kernels, the reuse of
// earlier results by digest with its waiting display, the rules and signal
// marks, the auxiliary pane and the spreadsheet cells.
#include "customstudy/runner/reuso.h"
#include "customstudy/runner/z2_generico.h"

#include <array>
#include <chrono>
#include <map>
#include <utility>

namespace qv {

// How long one evaluation of a study may take in a paint. A study whose
// code loops until each call's step budget runs out would otherwise hold
// the window for as many budgets as it has bars; past this the pane shows
// its waiting display instead of values, and the same inputs are not
// evaluated again until the pane's reload button asks for it.
inline constexpr std::chrono::milliseconds kPrazoAvaliacaoEstudo{2000};

class EtapasPrograma : public EtapasEstudoPers {
 public:
  explicit EtapasPrograma(std::chrono::milliseconds prazo = kPrazoAvaliacaoEstudo) : prazo_(prazo) {}

  void Generico(ContextoPintura& c, ExecucaoEstudoPers& e) override;
  void CarregaParamP2(ContextoPintura& c, ExecucaoEstudoPers& e) override;
  void CalculaEspecial(ContextoPintura& c, EstudoEspecial tipo, ExecucaoEstudoPers& e) override;
  std::optional<std::string> EstudoGuardado(ContextoPintura& c, int painel) override;
  ResultadoAvaliacao Avalia(ContextoPintura& c, ExecucaoEstudoPers& e, JanelaEstudosPers& j) override;
  void LimpaEstrategia(ContextoPintura& c, int painel, JanelaEstudosPers& j) override;
  bool Espera(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j) override;
  std::unique_ptr<PassoRegrasBarra> Regras(ContextoPintura& c, ExecucaoEstudoPers& e,
                                           MarcasSinalEstudo& marcas) override;
  void PintaAuxiliar(ContextoPintura& c, const ExecucaoEstudoPers& e, JanelaEstudosPers& j,
                     PassoRegrasBarra* regras) override;
  void Planilha(ContextoPintura& c, const ExecucaoEstudoPers& e) override;
  void EsqueceJanela(int janela) override;

  CacheResultadosEstudo& Cache() { return cache_; }

  // The engine runs so far, full evaluations among them: a repaint with
  // nothing changed adds none (read by the paint's benchmark and tests).
  struct ContagemAvaliacoes {
    long rodadas = 0;
    long completas = 0;
  };
  const ContagemAvaliacoes& Avaliacoes() const { return avaliacoes_; }
  // Panes of all windows of which something is kept (digest, pending full
  // evaluation or lines read).
  size_t PaineisGuardados() const {
    return digest_.size() + completo_.size() + lidas_.size() + interrompido_.size() + falhas_.size();
  }

 private:
  std::chrono::milliseconds prazo_;
  CacheResultadosEstudo cache_;
  // Per window and pane: the last evaluation ran out of time.
  std::map<std::pair<int, int>, bool> interrompido_;
  // Per window and pane: the digest of the last values and whether the next
  // evaluation must be a full one (the one recompute of all-zero values).
  std::map<std::pair<int, int>, uint64_t> digest_;
  std::map<std::pair<int, int>, bool> completo_;
  ContagemAvaliacoes avaliacoes_;
  // Per window and pane: the last run's lines read as numbers, and the
  // values they were read from (digest and range). A repaint that restores
  // those same values takes them instead of reading every bar's text again.
  struct LinhasLidas {
    bool lidas = false;
    uint64_t digest = 0;
    int Co = 0, Cf = 0;
    std::array<SerieEstudo, 4> L;
    std::array<std::vector<std::string>, 4> textos;  // what L was read from
    SerieEstudo flecha;
  };
  std::map<std::pair<int, int>, LinhasLidas> lidas_;
  // Per window and pane: why the last run left a line empty, told again at
  // every paint that restores that run's values.
  std::map<std::pair<int, int>, std::string> falhas_;
};

}  // namespace qv
