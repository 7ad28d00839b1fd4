// The chart window's side of its layout files: what the layout service reads
// and sets of the window, and the end of an opening with one repaint.
#include "chart/janela/estrategia_da_janela.h"
#include "chart/janela/frm_graphic1.h"
#include "chart/janela/pintura_retida_qt.h"
#include "chart/janela/servico_layout.h"
#include "chart/janela/servicos_janela.h"
#include "platform/itens_menu.h"

#include <QTimer>

#include <vector>

namespace qv {

class LayoutDoGrafico : public JanelaLayout {
 public:
  explicit LayoutDoGrafico(frmGraphic1& j) : j_(j) {}
  int Numero() const override { return j_.estado_.valores.janela; }
  EstadoJanelaGrafico& Estado() override { return j_.estado_; }
  MenusPintura& Menus() override { return j_.pintura_.menus; }
  bool& Resumo() override { return j_.ResumoLigado(); }
  EstadoEstudosTendencia& Tendencia() override { return j_.estudosTendencia_; }
  EstadoEstudosVolume& Volume() override { return j_.estudosVolume_; }
  DadosLegendasEstudos& DadosEstudos() override { return j_.dadosLegendas_; }
  bool MarcaMenu(const std::string& item, int indice) override {
    return j_.itens_.Marcado(item, indice);
  }
  void DefineMarcaMenu(const std::string& item, int indice, bool marcado) override {
    j_.itens_.DefineMarcado(item, indice, marcado);
  }
  std::string TagMenu(const std::string& item, int indice) override {
    return j_.itens_.Tag(item, indice);
  }
  void DefineTagMenu(const std::string& item, int indice, const std::string& tag) override {
    j_.itens_.DefineTag(item, indice, tag);
  }
  int& EstadoSinal() override { return j_.pintura_.leituras.SaidaStop; }
  DefinicaoEstrategia DefinicaoEstrategiaDaJanela() override { return j_.estrategia_.Le(j_.pintura_); }
  void AplicaDefinicaoEstrategia(const DefinicaoEstrategia& d) override { j_.estrategia_.Aplica(d, j_.pintura_); }
  void DefineArranjo(int cboGraf2) override { j_.estudosJanela_.DefineLayout(cboGraf2); }
  void CarregaPapel() override { j_.CarregaPapel(); }
  ServicosBusca Busca() const override { return ServicosBusca::Do(j_.Servicos()); }
  void PausaTimers() override {
    pausados_.clear();
    for (QTimer* t : {j_.Timer1, j_.TimerAT, j_.TimerTi, j_.TimerQM, Apoio()})
      if (t && t->isActive()) {
        t->stop();
        pausados_.push_back(t);
      }
  }
  void RetomaTimers(bool houveCarga) override {
    for (QTimer* t : pausados_) {
      // The deferred zoom and the analysis badge's blink follow the window's
      // state, which the opening may have changed; the live-quote timer is
      // the symbol load's once there was one.
      if (t == j_.Timer1 && !j_.estado_.timer1) continue;
      if (t == j_.TimerAT && !j_.estado_.picAnalise) continue;
      if (houveCarga && t == j_.TimerQM) continue;
      if (!t->isActive()) t->start();
    }
    pausados_.clear();
  }
  void Conclui() override {
    // An opened layout leaves no robot on and no rental link: the symbol
    // and period controls they held locked are free again.
    j_.TravaCabecalho(false);
    j_.OrganizaPaineis();
    j_.MaxMin(0, 0);
    j_.MostraEstado();
  }

 private:
  // The support timer answers autosave requests: none may run halfway through.
  QTimer* Apoio() const { return j_.coordenacao_ ? j_.coordenacao_->TimerApoio : nullptr; }

  frmGraphic1& j_;
  std::vector<QTimer*> pausados_;
};

void frmGraphic1::mnuAbrirSalvar_Click(int Index) {
  LayoutDoGrafico j(*this);
  registro_.Servico<ServicoLayout>().mnuAbrirSalvar_Click(j, Index);
}

void frmGraphic1::Abrir(std::string& Arquivo) {
  // A layout opens over the chart as painted.
  if (pinturaRetida_) pinturaRetida_->Solta();
  LayoutDoGrafico j(*this);
  registro_.Servico<ServicoLayout>().Abrir(j, Arquivo);
}

}  // namespace qv
