#include "menus/frm_menus.h"

#include "chart/carga/abre_consulta.h"
#include "chart/carga/carrega_papel.h"
#include "data/con_db.h"
#include "chart/janela/graficos_do_processo.h"
#include "menus/despacho_menus.h"
#include "menus/estilo_menus.h"
#include "menus/figuras_botoes.h"
#include "menus/liga_menus.h"
#include "menus/menu_colunas.h"
#include "strategy/robo/painel_robo.h"
#include "common/sessao.h"
#include "chart/pintura/contexto_pintura.h"
#include "drawing/glifos_da_fonte.h"
#include "platform/canvas_qt.h"
#include "platform/memoria_aquecida.h"
#include "platform/script/maquina_script.h"
#include "platform/texto_qt.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace qv {

namespace {

std::string NomeObjeto(const DefItem& i) {
  return i.indice == kSemIndice ? i.nome : i.nome + std::to_string(i.indice);
}

frmMenus*& Container() {
  static frmMenus* menus = nullptr;
  return menus;
}

// What the container's build reads of the session, as it was when the start
// asked for the container: a build after the first paint makes the same menus.
struct SessaoDaMontagem {
  int numJanela = 1;
  std::string analises;
};

std::optional<SessaoDaMontagem>& MontagemPedida() {
  static std::optional<SessaoDaMontagem> pedida;
  return pedida;
}

// Builds the container once the first window of the process has been
// painted and the event loop is back; nothing on screen waits for it.
class MontaAposPintura : public QObject {
 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && objeto->isWidgetType() && !armado_) {
      armado_ = true;
      QTimer::singleShot(0, this, [this] { MontaNaVoltaSeguinte(); });
    }
    return false;
  }

 private:
  // This filter sees the paint before the filters installed ahead of it, so
  // its first zero-time timer comes before theirs: the build, some 8 ms,
  // waits one more turn of the loop, after everything the paint itself
  // queued.
  void MontaNaVoltaSeguinte() {
    QTimer::singleShot(0, this, [this] {
      if (MontagemPedida()) Menus();
      deleteLater();
    });
  }

  bool armado_ = false;
};

}  // namespace

frmMenus::frmMenus(QWidget* pai) : QWidget(pai) {
  setObjectName("frmMenus");
  const std::vector<DefMenu>& arvore = ArvoreMenus();
  for (const DefMenu& m : arvore) {
    // A menu that shows a help list beside its studies lays its items out
    // in columns.
    bool colunas = false;
    for (const DefItem& i : m.itens)
      for (const char* ajuda : kListasDeAjuda) colunas = colunas || i.nome == ajuda;
    QMenu* menu = colunas ? new MenuColunas(Q(m.legenda), this) : new QMenu(Q(m.legenda), this);
    menu->setStyle(EstiloDosMenus());
    menu->setObjectName(Q(m.nome));
    menus_.emplace(m.nome, menu);
  }
  for (const DefMenu& m : arvore) {
    QMenu* menu = menus_.find(m.nome)->second;
    for (const DefItem& i : m.itens) CriaAcao(menu, i, nullptr);
  }
  a1 = Menu("a1");
  a4 = Menu("a4");
  BitmapMenu();
  DivideMenus();
}

QAction* frmMenus::CriaAcao(QMenu* menu, const DefItem& def, QAction* antes) {
  QAction* a = nullptr;
  if (!def.submenu.empty()) {
    auto s = menus_.find(def.submenu);
    QMenu* sub = s != menus_.end() ? s->second : nullptr;
    if (sub) {
      a = sub->menuAction();
      const std::string nome = def.nome;
      const int indice = def.indice;
      connect(sub, &QMenu::aboutToShow, this, [this, nome, indice] { AoAbrirSubmenu(nome, indice); });
    }
  }
  if (!a) a = new QAction(this);
  a->setObjectName(Q(NomeObjeto(def)));
  a->setSeparator(def.Separador());
  a->setProperty("Legenda", Q(def.legenda));
  a->setProperty("Atalho", Q(def.atalho));
  a->setProperty("Tag", QString());
  // The shortcut is a label in the text's second column: the chart's key
  // handler runs it, never the menu.
  a->setText(def.atalho.empty() ? Q(def.legenda) : Q(def.legenda) + "\t" + Q(def.atalho));
  // Only a marked item is checkable, so an unmarked one shows no empty box.
  a->setCheckable(def.marcado);
  a->setChecked(def.marcado);
  a->setProperty("Visivel", !def.oculto);
  AplicaVisibilidade(a);
  a->setEnabled(!def.desabilitado);
  if (antes)
    menu->insertAction(antes, a);
  else
    menu->addAction(a);
  itens_[{def.nome, def.indice}] = a;
  ++versaoItens_;
  menuDoItem_[a] = menu;
  // A separator gets its command too: a run-time caption may turn it into
  // an item ("Mostrar Estudos Personalizados").
  if (def.submenu.empty()) {
    const std::string nome = def.nome;
    const int indice = def.indice;
    // A click on a checkable action flips its mark before the handler runs;
    // the mark is the command's to set, so it is put back first.
    connect(a, &QAction::triggered, this, [a, nome, indice](bool) {
      if (a->isCheckable()) {
        a->setChecked(!a->isChecked());
        AtualizaFigura(a);
      }
      ClicaMenu(nome, indice);
    });
  }
  return a;
}

// An item whose caption is blank shows nothing the user could choose: it
// stays out of sight whatever its visible flag says (its place in the array
// and its index are kept), and appears once a caption is given to it.
void frmMenus::AplicaVisibilidade(QAction* a) {
  const bool embranco = !a->isSeparator() && a->text().section('\t', 0, 0).trimmed().isEmpty();
  a->setVisible(a->property("Visivel").toBool() && !embranco);
}

void frmMenus::AoAbrirSubmenu(const std::string& nome, int indice) {
  if (MenuLigado(nome)) ClicaMenu(nome, indice);
}

QMenu* frmMenus::Menu(std::string_view nome) const {
  auto m = menus_.find(nome);
  return m != menus_.end() ? m->second : nullptr;
}

QAction* frmMenus::Item(std::string_view nome, int indice) const {
  auto i = itens_.find(std::pair<std::string, int>(std::string(nome), indice));
  return i != itens_.end() ? i->second : nullptr;
}

std::vector<int> frmMenus::IndicesDe(std::string_view nome) const {
  std::vector<int> r;
  for (auto i = itens_.lower_bound(std::pair<std::string, int>(std::string(nome), kSemIndice));
       i != itens_.end() && i->first.first == nome; ++i)
    if (i->first.second != kSemIndice) r.push_back(i->first.second);
  return r;
}

int frmMenus::CriaItem(std::string_view nome, std::string_view legenda) {
  const std::vector<int> indices = IndicesDe(nome);
  if (indices.empty()) return kSemIndice;
  QAction* ultimo = Item(nome, indices.back());
  QMenu* menu = menuDoItem_[ultimo];
  // After the array's last item: before whatever follows it in its menu.
  QAction* seguinte = nullptr;
  const QList<QAction*> acoes = menu->actions();
  const qsizetype pos = acoes.indexOf(ultimo);
  if (pos >= 0 && pos + 1 < acoes.size()) seguinte = acoes[pos + 1];
  DefItem def;
  def.nome = std::string(nome);
  def.indice = indices.back() + 1;
  def.legenda = std::string(legenda);
  CriaAcao(menu, def, seguinte);
  BitmapMenu();
  return def.indice;
}

frmMenus& Menus() {
  frmMenus*& menus = Container();
  if (!menus) {
    Sessao& s = SessaoAtual();
    const std::optional<SessaoDaMontagem> pedida = std::exchange(MontagemPedida(), std::nullopt);
    const SessaoDaMontagem agora{s.NumJanela, s.Log_Analises};
    if (pedida) {
      s.NumJanela = pedida->numJanela;
      s.Log_Analises = pedida->analises;
    }
    menus = new frmMenus;  // lives as long as the process
    PreparaMenus();
    s.NumJanela = agora.numJanela;
    s.Log_Analises = agora.analises;
  }
  return *menus;
}

frmMenus* MenusSeExiste() { return Container(); }

void JanelasDoProgramaQt::CarregaMenus() {
  if (Container() || MontagemPedida()) return;
  const Sessao& s = SessaoAtual();
  MontagemPedida() = SessaoDaMontagem{s.NumJanela, s.Log_Analises};
  if (qApp) qApp->installEventFilter(new MontaAposPintura);
}

JanelasDoProgramaQt::JanelasDoProgramaQt(const Registro& servicos) : servicos_(servicos) {}

JanelasDoProgramaQt::~JanelasDoProgramaQt() = default;

// What the warm-up made of the window's controls goes to its start, once.
std::unique_ptr<QWidget> JanelasDoProgramaQt::ControlesFeitos() {
  controlesFeitos_ = true;
  superficie_.reset();
  superficieFeita_ = true;
  return std::move(controlesJanela1_);
}

void JanelasDoProgramaQt::CriaJanela1() {
  SoltaMemoriaAquecida();
  servicos_.Servico<GraficosDoProcesso>().Cria(1, ControlesFeitos());
}

void JanelasDoProgramaQt::MostraJanela1(const std::string& tag) {
  SoltaMemoriaAquecida();
  ComandosGrafico* j = servicos_.Servico<GraficosDoProcesso>().Cria(1, ControlesFeitos());
  j->JanelaQt()->show();
  j->DefineTag(tag);
}

void JanelasDoProgramaQt::MarcaFerramentasJanela1(const std::string& tag) {
  servicos_.Servico<GraficosDoProcesso>().Cria(1)->DefineTagFerramentas(tag);
}

void JanelasDoProgramaQt::OcultaAgenteMenu() { DefineVisivel("mnuManuOutros", 2, false); }

namespace {

// The letters, digits and signs the chart window's captions and boxes show,
// with the accented letters of Portuguese.
QString LetrasDosControles() {
  QString letras;
  for (char16_t c = 0x21; c < 0x7f; ++c) letras += QChar(c);
  letras += QString::fromUtf8("áàâãéêíóôõúüçÁÀÂÃÉÊÍÓÔÕÚÜÇºª°£¢§");
  return letras;
}

// The characters of the chart's header line: the symbol and its period,
// the bar's date and variation, the prices and counts and their captions.
QString LetrasDoCabecalho(const std::string& simbolo) {
  QString letras = QStringLiteral(" 0123456789()/,.+-%:$ADMSUVNRabeglinortx");
  for (const QChar c : QString::fromStdString(simbolo).toUpper())
    if (!letras.contains(c)) letras += c;
  return letras;
}

// The fonts the chart's every paint prints in: the grid's and the header's,
// and the robot panel's (its watermark titles show on every chart).
const std::vector<Fonte>& FontesDaPinturaDoGrafico() {
  static const std::vector<Fonte> fontes = [] {
    std::vector<Fonte> todas = FontesDaGrade();
    for (Fonte& f : FontesPainelRobo()) todas.push_back(std::move(f));
    return todas;
  }();
  return fontes;
}

// The letters of the chart paint's fonts are drawn this many at a time: a
// step of the largest font then takes a millisecond or two.
constexpr qsizetype kLetrasPorPasso = 24;

// A font of the paint found among the system's fonts, and a part of the
// letters (from `inicio`) drawn through a canvas as the paint prints them:
// the fonts keep what they found and drew for every later paint of the
// process. False once the last part was drawn.
bool PreparaFonteDaPintura(const Fonte& fonte, qsizetype inicio) {
  static const QString letras = QStringLiteral(" ") + LetrasDosControles();
  QImage folha(64, 64, QImage::Format_RGB32);
  CanvasQt tela(&folha);
  tela.DefineFonte(fonte);
  const std::string parte = letras.mid(inicio, kLetrasPorPasso).toStdString();
  tela.AlturaTexto(parte);
  tela.DefinePontoAtual(0, 0);
  tela.Imprime(parte);
  return inicio + kLetrasPorPasso < letras.size();
}

// The same part of the letters in the paint's font, drawn from the other
// quarters of a pixel a letter can start at (the part drawn above started
// each where its text placed it). False once the last part was drawn.
bool PreparaQuartosDaFonte(const Fonte& fonte, qsizetype inicio) {
  static const QString letras = QStringLiteral(" ") + LetrasDosControles();
  QImage folha(64, 64, QImage::Format_RGB32);
  CanvasQt tela(&folha);
  tela.DefineFonte(fonte);
  tela.PreparaLetras(letras.mid(inicio, kLetrasPorPasso).toStdString());
  return inicio + kLetrasPorPasso < letras.size();
}

// The letters of the window's controls in the application's font, plain
// or bold, drawn from each quarter of a pixel a letter can start at: the
// font keeps a letter's picture for each quarter.
void PreparaQuartosDosControles(bool negrito) {
  QImage folha(1600, 20, QImage::Format_RGB32);
  QPainter g(&folha);
  QFont fonte = QApplication::font();
  fonte.setBold(negrito);
  g.setFont(fonte);
  for (const double quarto : {0.25, 0.5, 0.75}) g.drawText(QPointF(quarto, 16), LetrasDosControles());
}

}  // namespace

// A warm-up cut short by the window's start hands what it touched so far
// back to the heap, for the window's own pictures.
void JanelasDoProgramaQt::SoltaMemoriaAquecida() {
  if (!memoria_) return;
  memoria_.reset();
  memoriaFeita_ = true;
}

// The launcher is gone: when it did not start chart window 1, the controls
// made for it go too (they never had a name, a slot or a native window of
// their own), and so does the support database's connection its toolbar's
// read opened, when no ConSup took it.
void JanelasDoProgramaQt::EncerraAquecimento() {
  SoltaMemoriaAquecida();
  ControlesFeitos().reset();
  FechaSupAdiantado();
}

// The first chart's reads of its symbol, a query a step; the letters of its
// header line once they are done.
void JanelasDoProgramaQt::LeCargaAdiantada() {
  if (!carga_) carga_ = std::make_unique<CargaAdiantada>(1);
  if (carga_->Passo(servicos_.Servico<ProgramaDoBanco>())) return;
  letrasCabecalho_ = LetrasDoCabecalho(carga_->Ticker());
  carga_.reset();
  cargaLida_ = true;
}

// The header box lays its line out from the pairs of letters its font's
// table learnt from Qt: a letter's pairs a step.
void JanelasDoProgramaQt::AprendeParesDoCabecalho() {
  if (QWidget* painel = PainelPrecoAdiantado(*controlesJanela1_))
    GlifosDaFonte::De(painel->font(), painel)->AprendePares(letrasCabecalho_, paresCabecalho_);
  ++paresCabecalho_;
}

bool JanelasDoProgramaQt::AqueceJanela1() {
  if (passoAquecimento_ == kFimAquecimento) return false;
  const int passo = passoAquecimento_++;
  if (passo == 0) {
    // The toolbar's extension button reads its picture through the image
    // readers: the first read loads the image-format plugins.
    if (qApp) {
      qApp->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
      qApp->style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton);
    }
    return true;
  }
  if (passo == 1) {
    // The window's layout script finds its thread's stack end on its
    // first run.
    PreparaPilhaScript();
    return true;
  }
  if (passo == 2) {
    // The letters of the window's controls, drawn once off the screen: the
    // fonts keep each letter they drew for every later paint.
    QImage folha(1600, 40, QImage::Format_RGB32);
    QPainter g(&folha);
    QFont fonte = QApplication::font();
    for (const bool negrito : {false, true}) {
      fonte.setBold(negrito);
      g.setFont(fonte);
      g.drawText(QPointF(0, negrito ? 36 : 16), LetrasDosControles());
    }
    return true;
  }
  // The connections the first chart's load opens on the main quote
  // database and the support database, opened here instead.
  if (!conexoesAbertas_) {
    conexoesAbertas_ = true;
    AbreConexaoAntecipada(1, "");
    AbreConexaoAntecipada(2, "");
    passoAquecimento_ = 3;
    return true;
  }
  if (!cargaLida_) {
    LeCargaAdiantada();
    passoAquecimento_ = 3;
    return true;
  }
  // The chart's first bars are printed in fonts the window's controls do
  // not use: each is prepared in steps of its own.
  if (fontesPreparadas_ < FontesDaPinturaDoGrafico().size()) {
    const bool mais = PreparaFonteDaPintura(FontesDaPinturaDoGrafico()[fontesPreparadas_], letrasPreparadas_);
    letrasPreparadas_ = mais ? letrasPreparadas_ + kLetrasPorPasso : 0;
    if (!mais) ++fontesPreparadas_;
    passoAquecimento_ = 3;
    return true;
  }
  // Chart window 1's controls, a group of them a step: made the way its
  // start makes them, they are what its start spends the most on.
  if (!controlesFeitos_) {
    if (!controlesJanela1_)
      controlesJanela1_ = ControlesAdiantados(1, servicos_);
    else if (!PreparaControlesAdiantados(*controlesJanela1_))
      controlesFeitos_ = true;
    passoAquecimento_ = 3;
    return true;
  }
  // The toolbar's buttons, made on the controls as the start makes them,
  // and the pane strips' and book panel's (each polishes itself through its
  // style sheet).
  if (!barraFeita_ && controlesJanela1_) {
    barraFeita_ = true;
    PreparaBarraAdiantada(*controlesJanela1_);
    PreparaBotoesPaineisAdiantados(*controlesJanela1_);
    passoAquecimento_ = 3;
    return true;
  }
  // The controls drawn once into a picture off the screen, as the window's
  // first paint draws them: the style keeps the pictures of its frames and
  // arrows, the fonts the letters of the captions, and the controls their
  // measures, for the paint on the screen.
  if (!controlesDesenhados_ && controlesJanela1_) {
    controlesDesenhados_ = true;
    QImage folha(controlesJanela1_->size(), QImage::Format_RGB32);
    controlesJanela1_->render(&folha);
    passoAquecimento_ = 3;
    return true;
  }
  // The window's own picture in the window system, at the screen's size
  // (the window is laid out inside it): its first paint once shown then
  // finds its pages there. It saves the most of what is left.
  if (!superficieFeita_ && controlesJanela1_) {
    const bool primeiroPasso = !superficie_;
    if (primeiroPasso) {
      QWidget& janela = *controlesJanela1_;
      const QScreen* tela = janela.screen();
      superficie_ = std::make_unique<SuperficieAquecida>(janela, tela ? tela->availableGeometry().size() : QSize());
    }
    const bool mais = superficie_->Passo(std::size_t{1} << 20);
    if (primeiroPasso && controlesJanela1_->testAttribute(Qt::WA_WState_Created)) {
      // The load's wait pointer, over the window's native window that the
      // first step made: the window system's pointer is made from the
      // theme's files on its first use, then kept for every window of the
      // process.
      controlesJanela1_->setCursor(Qt::WaitCursor);
      controlesJanela1_->unsetCursor();
    }
    if (!mais) {
      superficie_.reset();
      superficieFeita_ = true;
    }
    passoAquecimento_ = 3;
    return true;
  }
  // Room for the price pane's and the other panes' pictures, touched 1 MB
  // a step: it saves the most of the rest, so it comes before the toolbar's
  // pictures.
  if (!memoriaFeita_) {
    if (!memoria_) memoria_ = std::make_unique<MemoriaAquecida>(std::size_t{16} << 20);
    if (!memoria_->Passo(std::size_t{1} << 20)) {
      memoria_.reset();
      memoriaFeita_ = true;
    }
    passoAquecimento_ = 3;
    return true;
  }
  // The toolbar's pictures, one a step, at the size the bar shows them: each
  // is drawn once per process and kept by its icon, whoever asks first (the
  // drawing also loads the fonts their captions use).
  if (passo - 2 <= kFigurasBotoes) {
    FiguraBotao(passo - 2).pixmap(QSize(kLadoFiguraBotao, kLadoFiguraBotao));
    return true;
  }
  // Last, as they save the least: the letters drawn above, from the other
  // quarters of a pixel, so that a text placed anew by the load finds
  // them ready wherever its letters start.
  if (quartosControles_ < 2) {
    PreparaQuartosDosControles(quartosControles_++ == 1);
    return true;
  }
  if (fontesQuartos_ < FontesDaPinturaDoGrafico().size()) {
    const bool mais = PreparaQuartosDaFonte(FontesDaPinturaDoGrafico()[fontesQuartos_], letrasQuartos_);
    letrasQuartos_ = mais ? letrasQuartos_ + kLetrasPorPasso : 0;
    if (!mais) ++fontesQuartos_;
    return true;
  }
  if (paresCabecalho_ < letrasCabecalho_.size() && controlesJanela1_) {
    AprendeParesDoCabecalho();
    return true;
  }
  passoAquecimento_ = kFimAquecimento;
  return false;
}

}  // namespace qv
