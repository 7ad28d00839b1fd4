#pragma once
// The hidden menu container frmMenus of the chart windows: one per process,
// never shown. It builds every menu of the tree (menus/arvore_menus.h) as a
// Qt pop-up menu named as the chart windows pop it ("a1", "mnuGerCorFundo"),
// holds the items' state and runs the chosen item's command through the
// dispatch of menus/despacho_menus.h.
#include <QWidget>

#include "app/janelas_grafico.h"
#include "platform/memoria_aquecida.h"
#include "platform/superficie_aquecida_qt.h"
#include "platform/registro.h"
#include "menus/arvore_menus.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace qv {

class CargaAdiantada;

// The help lists that open the second column of their menu.
inline constexpr const char* kListasDeAjuda[] = {"mnuAjudaEst", "mnuAjudaOsc", "mnuAjudaSS", "mnuAjudaRT"};

class frmMenus : public QWidget {
  Q_OBJECT

 public:
  explicit frmMenus(QWidget* pai = nullptr);

  // The menu of that name, or null.
  QMenu* Menu(std::string_view nome) const;
  // The item of that name and index, or null.
  QAction* Item(std::string_view nome, int indice = -1) const;
  // Adds an item to an array after its last item; the new index, or -1.
  int CriaItem(std::string_view nome, std::string_view legenda);
  std::vector<int> IndicesDe(std::string_view nome) const;

  // The pictures beside the items and the second column, after a vertical
  // bar, where the help list of each long study menu begins (Studies,
  // oscillators, super-signals, trend trackers); run again after run-time
  // items are added. DivideMenus runs the four.
  void BitmapMenu();
  // An item's caption or separator mark changed: the pictures are placed
  // again at the next BitmapMenu.
  void ItensMudaram() { ++versaoItens_; }
  void DivideMenusEst();
  void DivideMenusOsc();
  void DivideMenusSS();
  void DivideMenusRT();
  void DivideMenus();
  // Shows an item's picture while it carries no check mark.
  static void AtualizaFigura(QAction* a);
  // Shows the item when its visible flag is on and its caption is not blank.
  static void AplicaVisibilidade(QAction* a);

  QMenu* a1 = nullptr;  // "&Arquivo"
  QMenu* a4 = nullptr;  // "&Estudos"

 private:
  void DivideMenu(const char* ajuda);
  QAction* CriaAcao(QMenu* menu, const DefItem& def, QAction* antes);
  void AoAbrirSubmenu(const std::string& nome, int indice);

  std::map<std::string, QMenu*, std::less<>> menus_;
  std::map<std::pair<std::string, int>, QAction*, std::less<>> itens_;
  std::map<QAction*, QMenu*> menuDoItem_;
  // The pictures follow only the items and their captions: the version of
  // those the last placement saw, and the current one.
  int versaoItens_ = 0;
  int versaoFiguras_ = -1;
};

// The container of this process, built hidden on first use.
frmMenus& Menus();
// The container when it has been built, else null.
frmMenus* MenusSeExiste();

// The process's windows as start-up and the launcher ask for them: the
// container itself and chart window 1, built with the program's services.
class JanelasDoProgramaQt : public JanelasDoPrograma {
 public:
  explicit JanelasDoProgramaQt(const Registro& servicos);
  ~JanelasDoProgramaQt() override;
  void CarregaMenus() override;
  void CriaJanela1() override;
  void MostraJanela1(const std::string& tag) override;
  void MarcaFerramentasJanela1(const std::string& tag) override;
  void OcultaAgenteMenu() override;
  bool AqueceJanela1() override;
  void EncerraAquecimento() override;

 private:
  void SoltaMemoriaAquecida();
  void LeCargaAdiantada();
  void AprendeParesDoCabecalho();
  std::unique_ptr<QWidget> ControlesFeitos();

  const Registro& servicos_;
  static constexpr int kFimAquecimento = -1;
  int passoAquecimento_ = 0;
  std::unique_ptr<MemoriaAquecida> memoria_;
  bool memoriaFeita_ = false;
  std::unique_ptr<SuperficieAquecida> superficie_;
  bool superficieFeita_ = false;
  // Chart window 1's controls made ahead, until its start adopts them.
  std::unique_ptr<QWidget> controlesJanela1_;
  bool controlesFeitos_ = false;
  bool controlesDesenhados_ = false;
  bool barraFeita_ = false;
  bool conexoesAbertas_ = false;
  // The first chart's reads of its symbol, run ahead a query a step.
  std::unique_ptr<CargaAdiantada> carga_;
  bool cargaLida_ = false;
  // How many of the chart paint's fonts were prepared, and how many letters
  // of the next one.
  std::size_t fontesPreparadas_ = 0;
  qsizetype letrasPreparadas_ = 0;
  // The same letters again from the other quarters of a pixel: the
  // controls' two weights, then the paint's fonts.
  int quartosControles_ = 0;
  std::size_t fontesQuartos_ = 0;
  qsizetype letrasQuartos_ = 0;
  // The letters of the first chart's header, and how many of them had
  // their pairs learnt.
  QString letrasCabecalho_;
  qsizetype paresCabecalho_ = 0;
};

}  // namespace qv
