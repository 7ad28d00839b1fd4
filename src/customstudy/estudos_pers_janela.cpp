/*
 * Keeps one working set for each chart window and runs the custom studies named in a pane against
 * the set of the window being painted. Janela makes the set on first use and gives it its dialogs
 * and add-on lookup. A new load resets only the run state, while closing the window drops the
 * whole set. The registered runner and the window part just pass painting, loads and closes on to
 * this shared object.
 */
#include "customstudy/estudos_pers_janela.h"

#include "data/busca_solvane.h"
#include "data/pega_url.h"
#include "platform/registro.h"

namespace qv {

JanelaEstudosPers& EstudosPersDaJanela::Janela(int janela) {
  std::unique_ptr<JanelaEstudosPers>& j = janelas_[janela];
  if (!j) {
    j = std::make_unique<JanelaEstudosPers>(relogio_);
    j->motor.UsaDialogos(dialogos_);
    // janela1 and solvane are captured by reference, so both must outlive the working set that
    // holds this function.
    j->grafico.BuscaSolvane = [busca = ServicosBusca{registro_.Servico<ProgramaDaBusca>(), relogio_},
                               &janela1 = janela1_, &solvane = solvane_](int16_t intervalo, std::string_view item,
                                                                         std::string_view estampa) {
      return solvane.BuscaSolvane(busca, intervalo, item, estampa, janela1);
    };
  }
  return *j;
}

// Uses find rather than Janela, so loading a window that never ran a custom study makes no set for
// it.
void EstudosPersDaJanela::LimpaEstPers(int janela) {
  // A new symbol: nothing of the last one's runs may serve its panes.
  if (const auto it = janelas_.find(janela); it != janelas_.end()) it->second->estado = EstadoEstudosPers{};
  if (etapas_) etapas_->EsqueceJanela(janela);
}

void EstudosPersDaJanela::JanelaFechada(int janela) {
  janelas_.erase(janela);
  if (etapas_) etapas_->EsqueceJanela(janela);
}

void EstudosPersDaJanela::z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& slot) {
  EtapasEstudoPers& etapas = etapas_ ? *etapas_ : minimas_;
  qv::z2_Generico(c, W, nome, slot, etapas, Janela(c.j.grafico.valores.janela));
}

namespace {

class RunnerDoPainel : public EstudoNomeadoDoPainel {
 public:
  explicit RunnerDoPainel(EstudosPersDaJanela& estudos) : estudos_(estudos) {}
  void Pinta(ContextoPintura& c, double W, const std::string& nome, int& slot) const override {
    estudos_.z2_Generico(c, W, nome, slot);
  }

 private:
  EstudosPersDaJanela& estudos_;
};

}  // namespace

void ParteEstudosPers::CargaIniciada(JanelaDaParte& j) const { estudos_.LimpaEstPers(j.janela); }
void ParteEstudosPers::Fechando(JanelaDaParte& j) const { estudos_.JanelaFechada(j.janela); }

void LigaEstudosPersDoPainel(Registro& r, EstudosPersDaJanela& estudos) {
  r.CriaExtensao<EstudoNomeadoDoPainel, RunnerDoPainel>(std::string(kEstudoPersonalizado), 0, estudos);
}

}  // namespace qv
