/*
 * Builds, scrolls and drags a chart window's ticker tape and feeds its news bar. A tape build
 * starts in MontaTi, which picks a page reply, a saved reply or the local closes; Mostra then
 * fills the visible and the hidden label, and Termina sizes and places the text. The menu check
 * marks hold whether tape and bar are shown, so a mark has to change before MostraControles runs.
 * Positions and widths of the text are kept in twips and turned into pixels when placed. Mouse
 * events reach the handlers through eventFilter, and the timers give way while the window has a
 * fetch in course.
 */
#include "feeds/fita_noticias_qt.h"

#include "app/controle_inet.h"
#include "chart/carga/abre_consulta.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"
#include "chart/janela/ids_comandos_janela.h"
#include "chart/visao/controles_janela.h"
#include "chart/visao/organiza_paineis.h"
#include "common/arquivo_texto.h"
#include "common/chaves_config.h"
#include "common/monitores_qt.h"
#include "common/sessao.h"
#include "common/shell.h"
#include "data/con_db.h"
#include "data/pega_url.h"
#include "data/servicos.h"
#include "feeds/fita_bases.h"
#include "feeds/fita_cotacoes.h"
#include "platform/aplicacao.h"
#include "platform/armazem_config.h"
#include "platform/caminhos.h"
#include "platform/comando_registrado.h"
#include "platform/itens_menu.h"
#include "platform/dialogos.h"
#include "platform/fontes.h"
#include "platform/texto_qt.h"
#include "platform/textos.h"
#include "strategy/window/listas_ativos.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <cstdio>

namespace qv {

namespace {

// Milliseconds between two runs of TimerTi15; Inicializa picks one by the session's mode.
constexpr int kTi15Online = 10000;
constexpr int kTi15Offline = 60000;

// Ti_DblClick measures characters with this same font, so it has to stay the one rtbTi_ draws with
// or clicks would land on the wrong symbol.
QFont FonteFita() {
  QFont f(Q(FamiliaFonte("Arial")));
  f.setPixelSize(PixelsDaFonte(11.25));
  f.setBold(true);
  return f;
}

// Takes the lowest byte as red, the order the tape's colours use: 0x0000FF gives "#ff0000", which
// is red.
QString CorQt(uint32_t bgr) {
  return QString("#%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar('0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar('0'));
}

// Takes the highest byte as red, the reverse of CorQt: here 0x0000FF gives "#0000ff", which is
// blue. The news bar's colours come in this order, so the two helpers can't be swapped.
QString CorRgbQt(uint32_t rgb) { return QString("#%1").arg(rgb & 0xFFFFFF, 6, 16, QChar('0')); }

QToolButton* BotaoFechar(QWidget* pai, const char* nome) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setIcon(pai->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  b->setAutoRaise(true);
  b->setToolTip("Fechar");
  return b;
}

}  // namespace

// The window is kept by reference and has to outlive this object. The widgets are children of the
// window or of the strip, while the timers belong to this object; no timer is started here.
FitaNoticiasQt::FitaNoticiasQt(ComandosGrafico& janela) : j_(janela) {
  ti_ = new QWidget(janela.JanelaQt());
  ti_->setObjectName("Ti");
  ti_->setAutoFillBackground(true);
  QPalette p = ti_->palette();
  p.setColor(QPalette::Window, Qt::black);
  ti_->setPalette(p);
  ti_->setFixedHeight(PixelsDeTwips(375));
  ti_->hide();
  // The text runs inside the strip's part left of the close image.
  faixa_ = new QWidget(ti_);
  // Lets the pointer through to ti_, whose events eventFilter handles. Since this box starts at
  // the strip's left edge, x on the strip is also x on the text's box.
  faixa_->setAttribute(Qt::WA_TransparentForMouseEvents);
  faixa_->show();
  rtbTi_ = new QLabel(faixa_);
  rtbTi_->setObjectName("rtbTi");
  rtbTi_->setFont(FonteFita());
  rtbTi_->setTextFormat(Qt::RichText);
  // The text fills its own box with the strip's black: an opaque box is
  // moved by copying the pixels already on the window, so each step of the
  // tape paints only the column it uncovers, not the whole visible text.
  rtbTi_->setAutoFillBackground(true);
  // The strip takes the pointer: clicks and drags act on the text through it.
  rtbTi_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Stays hidden: it keeps the tape's plain text, which Termina measures and Ti_DblClick reads.
  lblTmp_ = new QLabel(ti_);
  lblTmp_->setObjectName("lblTmp");
  lblTmp_->hide();
  fechar_ = BotaoFechar(ti_, "Fechar");
  fechar_->hide();
  connect(fechar_, &QToolButton::clicked, this, [this] { mnuTicker_Click(); });
  ti_->installEventFilter(this);

  news_ = new QFrame(janela.JanelaQt());
  news_->setObjectName("News");
  news_->setFixedHeight(PixelsDeTwips(750));
  news_->setAutoFillBackground(true);
  auto* linha = new QHBoxLayout(news_);
  linha->setContentsMargins(6, 2, 2, 2);
  lblNews_ = new QLabel("TEMP", news_);
  lblNews_->setObjectName("lblNews");
  lblNews_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNews_->setCursor(Qt::PointingHandCursor);
  lblNews_->installEventFilter(this);
  // Stays hidden until MostraNoticias gets a text that is not empty.
  lblNews_->hide();
  lblMais_ = new QLabel("+", news_);
  lblMais_->setObjectName("lblMais");
  lblMais_->setCursor(Qt::PointingHandCursor);
  lblMais_->installEventFilter(this);
  chkNot0_ = new QCheckBox("&Ag. Brasil", news_);
  chkNot0_->setObjectName("chkNot0");
  fechNews_ = BotaoFechar(news_, "FechNews");
  connect(fechNews_, &QToolButton::clicked, this, [this] { mnuNoticias_Click(); });
  linha->addWidget(lblNews_, 1);
  linha->addWidget(lblMais_);
  linha->addWidget(chkNot0_);
  linha->addWidget(fechNews_, 0, Qt::AlignTop);
  news_->installEventFilter(this);
  news_->hide();
  CoresNoticias(0xFFFFCF, 0x0000FF);  // the form's pale yellow until a scheme applies

  TimerTi15_ = new QTimer(this);
  TimerTi15_->setObjectName("TimerTi15");
  TimerTi15_->setInterval(kTi15Offline);
  connect(TimerTi15_, &QTimer::timeout, this, [this] { TimerTi15_Timer(); });
  TimerTemp_ = new QTimer(this);
  TimerTemp_->setObjectName("TimerTemp");
  TimerTemp_->setInterval(10000);
  connect(TimerTemp_, &QTimer::timeout, this, [this] { TimerTemp_Timer(); });
  TimerNews2_ = new QTimer(this);
  TimerNews2_->setObjectName("TimerNews2");
  TimerNews2_->setInterval(1000);
  connect(TimerNews2_, &QTimer::timeout, this, [this] { TimerNews2_Timer(); });
}

// The widgets are owned by the window's side, not by this object, so they still have to exist when
// this runs.
FitaNoticiasQt::~FitaNoticiasQt() {
  ti_->removeEventFilter(this);
  news_->removeEventFilter(this);
  lblNews_->removeEventFilter(this);
  lblMais_->removeEventFilter(this);
}

QWidget* FitaNoticiasQt::Ti() { return ti_; }
QWidget* FitaNoticiasQt::News() { return news_; }

// Read from the session at each call, not stored. The number becomes part of the settings keys
// and, plus 100, the key shared with the news reader.
int FitaNoticiasQt::Janela() const { return SessaoAtual().NumJanela; }
// Any mode other than "Teste" counts as online.
bool FitaNoticiasQt::Online() const { return SessaoAtual().ModoTeste != "Teste"; }
bool FitaNoticiasQt::BuscaEmCurso() const { return j_.BuscaEmCurso(); }
int FitaNoticiasQt::IntervaloTi15() const { return TimerTi15_->interval(); }
bool FitaNoticiasQt::FitaMostrada() const { return j_.Servicos().Servico<ItensMenu>().Marcado("mnuArquivo", 22); }
bool FitaNoticiasQt::NoticiasMostradas() const { return j_.Servicos().Servico<ItensMenu>().Marcado("mnuArquivo", 24); }

void FitaNoticiasQt::Inicializa() {
  TimerTi15_->setInterval(Online() ? kTi15Online : kTi15Offline);
  const std::string cor = LeConfig(kAplicacao, kSecaoPref, "CorNot");
  // An empty setting asks for scheme 0, a single digit for that scheme, and anything else, such as
  // "12", for -1. When no colours come back, those set by the constructor stay.
  if (const auto cores = CoresDaBarraDeNoticias(cor.empty() ? 0 : (SoDigitos(cor) && cor.size() == 1 ? cor[0] - '0' : -1)))
    CoresNoticias(cores->fundo, cores->texto);
  const std::string caixas = LeConfig(kAplicacao, kSecaoPref, "ChkNot");
  // The box starts checked unless the saved text begins with "0"; nothing saved means checked.
  chkNot0_->setChecked(caixas.empty() || caixas[0] != '0');
  // A saved "False" leaves the tape hidden; anything else shows it.
  if (LeConfig(kAplicacao, kSecaoPref, "Ticker-" + std::to_string(Janela())) == "False") {
    j_.Servicos().Servico<ItensMenu>().DefineMarcado("mnuArquivo", 22, false);
    MostraControles();
    return;
  }
  // mnuTicker_Click toggles, so the mark is cleared first to make the call below turn the tape on.
  // With the mark already set it would hide the tape instead.
  j_.Servicos().Servico<ItensMenu>().DefineMarcado("mnuArquivo", 22, false);
  mnuTicker_Click();
}

void FitaNoticiasQt::MostraControles() {
  const bool fita = FitaMostrada(), noticias = NoticiasMostradas();
  ti_->setVisible(fita);
  fechar_->setVisible(fita);
  news_->setVisible(noticias);
  ColocaFechar();
}

// Puts a square button one pixel from the top and right edges and leaves the rest, less a margin,
// to the text. A strip of 800 by 25 pixels gets a 23-pixel button at x = 776. The width is held at
// zero or more for a very narrow window.
void FitaNoticiasQt::ColocaFechar() {
  const int lado = ti_->height() - 2;
  fechar_->setGeometry(ti_->width() - lado - 1, 1, lado, lado);
  faixa_->setGeometry(0, 0, std::max(0, ti_->width() - lado - PixelsDeTwips(kMargemFita)), ti_->height());
}

int FitaNoticiasQt::LarguraFaixa() const { return static_cast<int>(TwipsDePixels(faixa_->width())); }

// The new mark is set before MostraControles reads it. Turning the tape on also restarts its
// scrolling and passes MontaTi an empty string, which asks for a fresh build.
void FitaNoticiasQt::mnuTicker_Click() {
  auto& menus = j_.Servicos().Servico<ItensMenu>();
  if (FitaMostrada()) {
    menus.DefineMarcado("mnuArquivo", 22, false);
  } else {
    menus.DefineMarcado("mnuArquivo", 22, true);
    j_.ReligaTimer(TimerGrafico::Fita);
  }
  MostraControles();
  const bool mostrada = FitaMostrada();
  if (mostrada) {
    std::string vazio;
    MontaTi(vazio);
  }
  GravaConfig(kAplicacao, kSecaoPref, "Ticker-" + std::to_string(Janela()), mostrada ? "True" : "False");
}

std::string FitaNoticiasQt::NomeDaLista() const {
  // The list menu stores its checked entry's caption; with none stored the
  // first entry, "Ibovespa", is the one checked.
  const std::string nome = LeConfig(kAplicacao, kSecaoPref, "IndiceTicker" + std::to_string(Janela()) + "-1");
  return nome.empty() ? "Ibovespa" : nome;
}

// An empty Retorno means "get the page"; a filled one is the reply to build from. While offline or
// with the tape hidden, Retorno is not looked at and the local path is taken.
void FitaNoticiasQt::MontaTi(std::string& Retorno) {
  ti_->setCursor(Qt::BusyCursor);
  const ListaDaFita lista = MembrosDaFita(NomeDaLista(), PastaPrograma());
  Sessao& s = SessaoAtual();
  if (Online() && FitaMostrada()) {
    // UrlTicker below builds on this address, so it is looked up first when the session has none
    // yet.
    if (s.SiteQM2.empty()) BuscaSiteQM(ServicosBusca::Do(j_.Servicos()));
    if (Retorno.empty()) {
      // A fetch that waits runs the window's timers meanwhile: their builds
      // leave the page to this one.
      if (buscando_) return;
      buscando_ = true;
      std::string resposta = PegaURL(ServicosBusca::Do(j_.Servicos()),
                                     UrlTicker(s.SiteQM2, lista.nome, lista.membros, s.Log_CPF), "1", false);
      buscando_ = false;
      // An empty answer: the queue fetches the page meanwhile and a later
      // build finds it; the pointer stays busy until then.
      if (!resposta.empty()) {
        // This pass draws nothing: it hands the reply on, and a call with a filled Retorno does
        // the building.
        if (ComandosGrafico* j1 = j_.Servicos().Servico<GraficosDoProcesso>().Janela(1)) j1->MontaTi(resposta);
      }
      return;
    }
    // Takes the text out and leaves the caller's string empty, so passing the same string again
    // asks for a fetch.
    const std::string resposta = std::move(Retorno);
    Retorno.clear();
    // Restarts the count, so the next run comes a full interval after this reply.
    TimerTi15_->start();
    j_.ReligaTimer(TimerGrafico::Fita);
    // A reply without the leading date is neither saved nor shown; control falls through to the
    // local path below.
    if (ComecaComData(resposta)) {
      ConstroiDaResposta(lista.nome, resposta, lista.membros);
      Termina(lista.nome);
      return;
    }
  }
  // The local path: the saved reply while it is not older than the newest
  // local IBOV day, else the local closes.
  const std::string secao = "Indices-" + std::to_string(Janela()) + "-1";
  const std::string salva = LeConfig(kAplicacao, secao, lista.nome);
  const std::string dataIBOV = ConsultaUltimaDataIBOV(j_.Servicos().Servico<ProgramaDoBanco>()).value_or("");
  // Text comparison orders yyyymmdd dates correctly. A reply of 05/03/24 gives "20240305", which
  // is less than "20240306", so the closes are used. Nothing saved gives "20", less than any full
  // date starting with 20. With no IBOV date nothing is less than "", so the saved reply is used
  // even if empty.
  if (!(DataDaRespostaSalva(salva) < dataIBOV)) {
    ConstroiDaResposta(lista.nome, salva, lista.membros);
  } else {
    Mostra(MontaFitaDosFechamentos(lista.nome, dataIBOV,
                                   FechamentosDosMembros(j_.Servicos().Servico<ProgramaDoBanco>(), lista.membros)));
  }
  Termina(lista.nome);
}

void FitaNoticiasQt::ConstroiDaResposta(const std::string& lista, const std::string& resposta,
                                        const std::string& membros) {
  // Stored under the window's section and the list's name, where MontaTi looks for it later. A
  // saved reply shown again passes through here too and is written back unchanged.
  GravaConfig(kAplicacao, "Indices-" + std::to_string(Janela()) + "-1", lista, resposta);
  // A failed export is of no concern to the tape.
  if (NomeListaValido(lista)) GravaTexto(PastaPrograma() + "/Arquivos/" + lista + ".csv", RespostaComoCsv(resposta));
  // Uses the variant without the date check, because a saved reply may be empty and a fresh one
  // was checked in MontaTi.
  Mostra(MontaFitaDoTexto(lista, resposta, membros));
}

void FitaNoticiasQt::Mostra(const TextoFita& t) {
  // Rich text would fold runs of blanks into one; "pre" keeps them, so the drawn text matches the
  // widths measured from the plain text. Escaping keeps "<" and "&" in an item from being read as
  // markup.
  QString html = "<span style=\"white-space:pre\">";
  for (const PedacoFita& p : t.pedacos)
    html += "<span style=\"color:" + CorQt(p.cor) + "\">" + Q(p.texto).toHtmlEscaped() + "</span>";
  html += "</span>";
  rtbTi_->setText(html);
  lblTmp_->setText(Q(t.Simples()));
}

void FitaNoticiasQt::Termina(const std::string& lista) {
  ti_->unsetCursor();
  // Wide enough for the whole coloured text in the strip's font.
  const int medida = std::max(QFontMetrics(j_.JanelaQt()->font()).horizontalAdvance(lblTmp_->text()) * 14 / 10,
                              QFontMetrics(rtbTi_->font()).horizontalAdvance(lblTmp_->text()) + 8);
  largura_ = static_cast<int>(TwipsDePixels(medida));
  // A new list enters from the right edge. A rebuild of the same list keeps its position, so a
  // refresh does not make the tape jump. The tag starts empty, so the first build enters from the
  // right as well.
  if (tagRtbTi_ != lista) {
    tagRtbTi_ = lista;
    esquerda_ = LarguraFaixa();
  }
  PoeFita();
}

void FitaNoticiasQt::PoeFita() {
  rtbTi_->setGeometry(PixelsDeTwips(esquerda_), 0, PixelsDeTwips(largura_), ti_->height());
}

// Acts on the flags of one tick of the window's timer. Starting TimerNews2_ here leaves tagNews2_
// alone, so with the tag empty its tick runs TNTimer.
void FitaNoticiasQt::TiqueTi(const TiqueTimerTi& t) {
  if (t.moveFita) {
    esquerda_ = PassoFita(esquerda_, largura_, LarguraFaixa());
    PoeFita();
  }
  if (t.rodaTi15) TimerTi15_Timer();
  if (t.ligaNews2) TimerNews2_->start();
}

void FitaNoticiasQt::TimerTi15_Timer() {
  // The timer keeps running, so a skipped run is tried again at the next timeout.
  if (BuscaEmCurso()) return;
  std::string vazio;
  MontaTi(vazio);
  if (Online()) TimerTi15_->start();
}

void FitaNoticiasQt::TimerTemp_Timer() {
  if (BuscaEmCurso()) return;
  TimerTemp_->stop();
  if (FitaMostrada()) j_.ReligaTimer(TimerGrafico::Fita);
}

// ---------------------------------------------------------------------------
// The strip's mouse.

void FitaNoticiasQt::Ti_MouseDown(int botao, int xTwips) {
  // The right button opens the menu and leaves the tape scrolling; the others stop it and set the
  // point a drag is measured from.
  if (botao == 2) {
    j_.MostraMenu("mnuArquivo23");
    return;
  }
  j_.ParaTimer(TimerGrafico::Fita);
  ancora_ = xTwips;
}

void FitaNoticiasQt::Ti_MouseMove(int botoes, int xTwips) {
  // A running scroll timer means no press has taken hold of the tape, so the move is not a drag.
  if ((botoes & 2) || j_.TimerAtivo(TimerGrafico::Fita)) return;
  // Moves by the distance since the last event and then re-anchors: with the left edge at 300 and
  // the anchor at 1000, a move to 1150 puts the edge at 450 and the anchor at 1150.
  esquerda_ += xTwips - static_cast<int>(std::trunc(ancora_));
  ancora_ = xTwips;
  PoeFita();
}

void FitaNoticiasQt::Ti_MouseUp(int botao) {
  // The right press did not stop the scrolling, so its release has nothing to restart.
  if (botao != 2) j_.ReligaTimer(TimerGrafico::Fita);
}

void FitaNoticiasQt::Ti_DblClick() {
  // Distance into the text, in twips: an anchor of 1500 with the left edge at -600 gives 2100.
  const int deslocamento = static_cast<int>(std::trunc(ancora_)) - esquerda_;
  const std::u32string texto = lblTmp_->text().toStdU32String();
  const QFontMetrics m(FonteFita());
  std::vector<int> larguras;
  larguras.reserve(texto.size());
  int soma = 0;
  for (char32_t c : texto) {
    soma += m.horizontalAdvance(QString::fromUcs4(&c, 1));
    // Converts the running pixel sum, not each character's width, so rounding errors do not add up
    // along a long tape. There is one entry per UTF-32 character, matching the indexes of texto.
    larguras.push_back(static_cast<int>(TwipsDePixels(soma)));
  }
  if (const auto simbolo = SimboloDoDuploClique(texto, larguras, deslocamento)) j_.AbreNoTicker(*simbolo);
}

// Returning true ends an event here, so a click on a headline or on the plus sign does not also
// run News_Click.
bool FitaNoticiasQt::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ti_) {
    auto botao = [](const QMouseEvent* e) {
      // Button codes the handlers expect: 1 left, 2 right, 4 middle.
      return e->button() == Qt::RightButton ? 2 : e->button() == Qt::MiddleButton ? 4 : 1;
    };
    switch (evento->type()) {
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(evento);
        Ti_MouseDown(botao(e), static_cast<int>(TwipsDePixels(static_cast<int>(e->position().x()))));
        return true;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(evento);
        if (e->buttons() == Qt::NoButton) return false;
        Ti_MouseMove(e->buttons() & Qt::RightButton ? 2 : 1,
                     static_cast<int>(TwipsDePixels(static_cast<int>(e->position().x()))));
        return true;
      }
      case QEvent::MouseButtonRelease:
        Ti_MouseUp(botao(static_cast<QMouseEvent*>(evento)));
        return true;
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(evento);
        // Qt sends the second press as a double click, not as a press, so Ti_MouseDown has not set
        // the anchor for it.
        ancora_ = TwipsDePixels(static_cast<int>(e->position().x()));
        Ti_DblClick();
        return true;
      }
      case QEvent::Resize:
        // Followed by a break, not a return, so the strip still handles its own resize.
        ColocaFechar();
        break;
      default:
        break;
    }
  } else if (objeto == news_ && evento->type() == QEvent::MouseButtonRelease) {
    News_Click();
    return true;
  } else if (objeto == lblMais_ && evento->type() == QEvent::MouseButtonRelease) {
    lblMais_Click();
    return true;
  } else if (objeto == lblNews_ && evento->type() == QEvent::MouseButtonRelease) {
    lblNews_MouseUp(static_cast<int>(TwipsDePixels(static_cast<int>(static_cast<QMouseEvent*>(evento)->position().y()))));
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// The news bar.

void FitaNoticiasQt::mnuNoticias_Click() {
  auto& menus = j_.Servicos().Servico<ItensMenu>();
  if (NoticiasMostradas()) {
    // Hides the old headlines too, so the bar reopens without them until MostraNoticias brings
    // text.
    lblNews_->hide();
    menus.DefineMarcado("mnuArquivo", 24, false);
    MostraControles();
  } else {
    menus.DefineMarcado("mnuArquivo", 24, true);
    MostraControles();
    TNTimer();
  }
  MostraControles();
  GravaConfig(kAplicacao, kSecaoPref, "mnuNoticias", NoticiasMostradas() ? "True" : "False");
  TNTimer();
}

void FitaNoticiasQt::News_Click() { TNTimer(); }

void FitaNoticiasQt::TNTimer() {
  // One key ties the request to its results: window 2 writes its word under 102 and reads back
  // with 102. The word is saved before the reader is opened, since the settings store is what they
  // share.
  const int k = Janela() + 100;
  GravaConfig(kAplicacao, "LeitorRSS", std::to_string(k), PalavraNoticia(j_.SimboloCarregado()));
  AbreLeitorRSS(j_.Servicos().Servico<Dialogos>(), j_.Servicos().Servico<ControleInet>(), k);
  LeResultadoRSS(k, *this);
}

void FitaNoticiasQt::MostraNoticias(const std::string& legenda) {
  lblNews_->setText(Q(legenda).trimmed());
  // An empty text clears the label but does not change whether it is shown.
  if (!legenda.empty()) lblNews_->show();
}

void FitaNoticiasQt::ArmaTimerNoticias() {
  // Makes the next free tick read the results again without opening the reader anew.
  tagNews2_ = "1";
  TimerNews2_->start();
}

void FitaNoticiasQt::TimerNews2_Timer() {
  if (BuscaEmCurso()) return;
  // Each start gives one run. A tick during a fetch returns above this line, leaves the timer
  // going and is tried again a second later.
  TimerNews2_->stop();
  if (tagNews2_ == "1") {
    // Cleared before the read, because LeResultadoRSS may call ArmaTimerNoticias, which sets the
    // tag again; clearing it afterwards would lose that request.
    tagNews2_.clear();
    LeResultadoRSS(Janela() + 100, *this);
  } else {
    TNTimer();
  }
}

void FitaNoticiasQt::lblMais_Click() {
  if (!Online()) {
    j_.Servicos().Servico<Dialogos>().Mensagem("Função não disponível off-line.", "Programa Off-line", BotoesMsg::Ok,
                                               IconeMsg::Informacao);
    return;
  }
  ExecutaComando(j_.Servicos(), kComandoJanelaNoticias);
}

void FitaNoticiasQt::lblNews_MouseUp(int yTwips) {
  const int linha = yTwips <= 210 ? 1 : yTwips <= 435 ? 2 : 3;
  char chave[32];
  std::snprintf(chave, sizeof chave, "%d.%04d", Janela() + 100, linha);
  const std::string resultado = LeConfig(kAplicacao, "LeitorRSS-Result", chave);
  // The link is what follows the first "|"; an entry without one, or a missing entry, does
  // nothing.
  const size_t barra = resultado.find('|');
  if (barra == std::string::npos) return;
  // In the stored link "=" and "&" are written as "%3d" and "%26"; other escapes stay as they are.
  const std::string link = Substitui(Substitui(resultado.substr(barra + 1), "%3d", "="), "%26", "&");
  // A link that does not begin with "http" is ignored.
  if (link.rfind("http", 0) == 0) ExecutaShell(link);
}

// Both colours are 0xRRGGBB, unlike the tape's. The background goes through the palette and the
// text through the label's style sheet, which also makes it bold.
void FitaNoticiasQt::CoresNoticias(uint32_t fundo, uint32_t texto) {
  QPalette p = news_->palette();
  p.setColor(QPalette::Window, QColor(CorRgbQt(fundo)));
  news_->setPalette(p);
  lblNews_->setStyleSheet("QLabel { color: " + CorRgbQt(texto) + "; font-weight: bold; }");
}

// The caller owns the returned object, which keeps a reference to janela.
std::unique_ptr<FitaNoticiasJanela> FabricaFitaNoticiasQt::Cria(ComandosGrafico& janela) {
  return std::make_unique<FitaNoticiasQt>(janela);
}

}  // namespace qv
