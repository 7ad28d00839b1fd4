#pragma once
// The strategy window's "Alugar Robô" page: the authorisation code, its
// check with the rental host (the details, each line with its mark), the
// link of a code that passed, and its cancel. A link accepted here becomes
// active when the strategy is put on the chart ("Ver no Gráfico"); while it
// is accepted or active the chart's symbol and period and the strategy's
// direction and robot switch are locked.
#include <QFrame>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv {

struct EstadoAluguel;
class Dialogos;
class ModeloEstrategia;
class ComandosGrafico;

class AbaAluguel : public QFrame {
 public:
  AbaAluguel(ModeloEstrategia& modelo, ComandosGrafico& grafico, Dialogos& dialogos, std::function<void()> sincroniza);

  // The window's load: the link is accepted again while it is active, and
  // its code checked again.
  void AoCarregar();
  // "Ver no Gráfico" put the strategy on the chart: an accepted link
  // becomes active.
  void AoAplicar();
  // "Limpar Graf": no link.
  void AoLimpar();
  // A tab of the window was clicked: an authorisation that passed but was
  // not linked is dropped (while linked, the direction is locked and the
  // details stay).
  void AoTrocarAba();

  void cmdAut_Click();
  void cmdVinc_Click();
  void cmdVincCanc_Click();

 private:
  // The program's rental link, which the tab switches on and off.
  EstadoAluguel& Aluguel() const;
  bool ProdutoDeSinais();
  void CaminhoN();
  void Trava(bool travado);
  void Detalhes(const std::vector<std::pair<std::string, int>>& linhas);  // text, 1 accepted, 0 refused, -1 none

  ModeloEstrategia& m_;
  ComandosGrafico& g_;
  Dialogos& d_;
  std::function<void()> sincroniza_;
  QLineEdit* txtAut_ = nullptr;
  QPushButton* cmdAut_ = nullptr;
  QPushButton* cmdVinc_ = nullptr;
  QPushButton* cmdVincCanc_ = nullptr;
  QVBoxLayout* detalhes_ = nullptr;
  QWidget* picRID_ = nullptr;
  std::string tagPicRID_ = "0";
  std::string tagVinc_;
};

}  // namespace qv
