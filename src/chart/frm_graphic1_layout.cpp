// The chart window's side of its layout files: what the layout service reads
// and sets of the window, and the end of an opening with one repaint.
#include "chart/frm_graphic1.h"
#include "chart/servico_layout.h"
#include "chart/servicos_janela.h"

namespace qv {

class LayoutDoGrafico : public JanelaLayout {
 public:
  explicit LayoutDoGrafico(frmGraphic1& j) : j_(j) {}
  int Numero() const override { return j_.estado_.valores.janela; }
  EstadoJanelaGrafico& Estado() override { return j_.estado_; }
  MenusPintura& Menus() override { return j_.pintura_.menus; }
  bool& Resumo() override { return j_.ResumoLigado(); }
  EstadoEstudosTendencia& Tendencia() override { return j_.estudosTendencia_; }
  void DefineArranjo(int cboGraf2) override { j_.estudosJanela_.DefineLayout(cboGraf2); }
  void CarregaPapel() override { j_.CarregaPapel(); }
  void Conclui() override {
    j_.OrganizaPaineis();
    j_.MaxMin(0, 0);
    j_.MostraEstado();
  }

 private:
  frmGraphic1& j_;
};

void frmGraphic1::mnuAbrirSalvar_Click(int Index) {
  LayoutDoGrafico j(*this);
  if (ServicoLayout* s = ServicosDaJanelaGrafico().layout) s->mnuAbrirSalvar_Click(j, Index);
}

void frmGraphic1::Abrir(std::string& Arquivo) {
  LayoutDoGrafico j(*this);
  if (ServicoLayout* s = ServicosDaJanelaGrafico().layout) s->Abrir(j, Arquivo);
}

}  // namespace qv
