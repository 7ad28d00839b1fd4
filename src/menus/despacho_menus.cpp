/*
 * Runs the command behind a menu item and reads or changes the item's state. Handlers sit in two
 * process-wide maps, one by item name and one by the target name for chart window 1; ClicaMenu
 * tries the first, then the forwarding table, and ends with the unavailable message.
 * LigaComandosRegistrados fills the maps and records the registry through which message boxes and
 * toolbars find their windows, and DesligaTodosOsMenus drops all of it together. The state
 * functions look the action up at each call and keep no copy, so its flags and properties are what
 * everyone shares.
 */
#include "menus/despacho_menus.h"
#include "menus/despacho_ferramentas.h"
#include "app/controle_inet.h"
#include "chart/janela/graficos_do_processo.h"
#include "chart/janela/servicos_janela.h"

#include "menus/frm_menus.h"
#include "platform/comando_registrado.h"
#include "platform/dialogos.h"
#include "platform/texto_qt.h"

#include <QAction>

#include <algorithm>
#include <exception>
#include <map>

namespace qv {

namespace {

using Tabela = std::map<std::string, ManipuladorMenu, std::less<>>;

// Built on first use, so connecting a handler does not depend on the order in which static objects
// are set up. The transparent comparison lets a string_view be looked up without making a string.
Tabela& Manipuladores() {
  static Tabela t;
  return t;
}

// Keyed by handler name, such as "mnuCart_Click", not by item name; several items can forward to
// one entry.
Tabela& ManipuladoresJanela1() {
  static Tabela t;
  return t;
}

// The registry the registered commands were connected from, until they are
// disconnected: its chart windows are the ones the commands' boxes show
// over and whose bars follow the marks. Like the commands it holds, it
// outlives the connection.
const Registro*& RegistroLigado() {
  // Handed out by reference so that connecting and disconnecting can assign it. Null means nothing
  // is connected.
  static const Registro* r = nullptr;
  return r;
}

// Null when no registry is connected or it holds no table of windows; callers must test the
// result.
ComandosGrafico* JanelaLigada(int i) {
  const GraficosDoProcesso* graficos = RegistroLigado() ? RegistroLigado()->Procura<GraficosDoProcesso>() : nullptr;
  return graficos ? graficos->Janela(i) : nullptr;
}

// Turns a missing window into ServicoAusente, which Executa and RecursoIndisponivel catch; other
// callers have to expect it.
const Registro& ServicosDaJanela1() {
  ComandosGrafico* janela1 = JanelaLigada(1);
  if (!janela1) throw ServicoAusente({"janela de gráfico 1"});
  return janela1->Servicos();
}

QAction* Acao(std::string_view nome, int indice) { return Menus().Item(nome, indice); }

// A handler runs inside a window event: nothing it throws may leave it.
void Executa(const ManipuladorMenu& m, int indice) {
  try {
    m(indice);
  } catch (const std::exception& e) {
    // Showing the box can throw as well, since it needs chart window 1, hence the second try
    // inside the handler.
    try {
      CaixasDosMenus().Mensagem(std::string("Não foi possível concluir o comando: ") + e.what(), "Erro", BotoesMsg::Ok,
                                IconeMsg::Critico);
    } catch (const std::exception&) {
      // No chart window 1 to tell it over: the command simply did not run.
    }
  }
}

void Encaminha(const Encaminhamento& e, int indice) {
  auto alvo = ManipuladoresJanela1().find(e.alvo);
  if (alvo == ManipuladoresJanela1().end()) {
    RecursoIndisponivel();
    return;
  }
  // For item 5 chosen, DoItem passes 5, Zero passes 0, and the remaining case passes kSemIndice.
  const int passado = e.indice == IndiceEncaminhado::DoItem ? indice
                      : e.indice == IndiceEncaminhado::Zero ? 0
                                                            : kSemIndice;
  Executa(alvo->second, passado);
}

}  // namespace

void LigaMenu(std::string_view nome, ManipuladorMenu manipulador) {
  Manipuladores()[std::string(nome)] = std::move(manipulador);
}

bool MenuLigado(std::string_view nome) { return Manipuladores().count(nome) > 0; }

void LigaJanela1(std::string_view alvo, ManipuladorMenu manipulador) {
  ManipuladoresJanela1()[std::string(alvo)] = std::move(manipulador);
}

bool Janela1Ligada(std::string_view alvo) { return ManipuladoresJanela1().count(alvo) > 0; }

void LigaComandosRegistrados(const Registro& servicos) {
  // Only the address is kept, and the handlers below hold bare pointers to the registry's
  // commands.
  RegistroLigado() = &servicos;
  for (ComandoRegistrado* c : servicos.Extensoes<ComandoRegistrado>()) {
    ManipuladorMenu m = [c](int Index) { c->Executa(Index, {}); };
    const auto& tabela = TabelaEncaminhamento();
    // An id that is a forwarding target has to go to window 1's map: Encaminha looks nowhere else,
    // and under LigaMenu the forwarded item would be reported as unavailable.
    const bool alvo = std::any_of(tabela.begin(), tabela.end(), [c](const Encaminhamento& e) { return e.alvo == c->Id(); });
    if (alvo)
      LigaJanela1(c->Id(), std::move(m));
    else
      LigaMenu(c->Id(), std::move(m));
  }
}

void ExecutaRegistrado(const Registro& servicos, std::string_view id, int Index, std::string_view texto) {
  ComandoRegistrado* c = ComandoDe(servicos, id);
  if (!c) return RecursoIndisponivel();
  const std::string t(texto);
  // Capturing the text by reference is fine because Executa calls the handler before it returns.
  // Going through Executa gives the command the same error box as a menu click.
  Executa([c, &t](int i) { c->Executa(i, t); }, Index);
}

void DesligaTodosOsMenus() {
  Manipuladores().clear();
  ManipuladoresJanela1().clear();
  // Cleared with the maps, since the handlers point into this registry. From here on
  // CaixasDosMenus throws and RecursoIndisponivel stays silent.
  RegistroLigado() = nullptr;
}

void ClicaMenu(std::string_view nome, int Index) {
  Menus();  // a command finds the items built and set up
  // A handler under the item's own name wins over forwarding. It runs in place inside the map, so
  // it must not reconnect its own name or clear the maps while running.
  auto m = Manipuladores().find(nome);
  if (m != Manipuladores().end()) {
    Executa(m->second, Index);
    return;
  }
  if (const Encaminhamento* e = EncaminhamentoDe(nome)) {
    Encaminha(*e, Index);
    return;
  }
  // Items defined without a command, and those that open a sub-menu, stay silent. An item the tree
  // does not know gives null and gets the message.
  const DefItem* def = ItemDaArvore(nome, Index);
  if (def && (def->comando == ComandoItem::Nenhum || def->comando == ComandoItem::Submenu)) return;
  RecursoIndisponivel();
}

Dialogos& CaixasDosMenus() { return ServicosDaJanela1().Servico<Dialogos>(); }

ControleInet& InetDosMenus() { return ServicosDaJanela1().Servico<ControleInet>(); }

void Informa(std::string_view texto, std::string_view titulo, IconeMsg icone) {
  CaixasDosMenus().Mensagem(texto, titulo, BotoesMsg::Ok, icone);
}

void RecursoIndisponivel() {
  // Called from window events: with no connected chart window 1 to show
  // the box over, the item simply does nothing.
  try {
    AvisaIndisponivel(CaixasDosMenus());
  } catch (const ServicoAusente&) {
  }
}

bool ExisteItem(std::string_view nome, int indice) { return Acao(nome, indice) != nullptr; }

bool Marcado(std::string_view nome, int indice) {
  QAction* a = Acao(nome, indice);
  return a && a->isChecked();
}

// Missing items and separators are ignored. For a mirrored item, windows 1 to 10 are refreshed
// even when the mark already had this value.
void DefineMarcado(std::string_view nome, int indice, bool marcado) {
  QAction* a = Acao(nome, indice);
  if (!a || a->isSeparator()) return;
  // Only a marked item is checkable, so an unmarked one shows no empty box.
  if (marcado) a->setCheckable(true);
  // A mark belongs to a checkable action, so checkability is switched on before marking and off
  // only after the mark is cleared.
  a->setChecked(marcado);
  if (!marcado) a->setCheckable(false);
  frmMenus::AtualizaFigura(a);
  // The bars' pressed buttons follow the marks they mirror.
  if (ItemEspelhadoNaBarra(nome, indice))
    for (int i = 1; i <= 10; ++i)
      if (ComandosGrafico* j = JanelaLigada(i)) j->MarcarRetas();
}

bool Visivel(std::string_view nome, int indice) {
  QAction* a = Acao(nome, indice);
  return a && a->isVisible();
}

void DefineVisivel(std::string_view nome, int indice, bool visivel) {
  QAction* a = Acao(nome, indice);
  if (!a) return;
  // The wish is stored apart from the visible flag, because a blank caption can overrule it. When
  // a caption arrives later, DefineTextoExibido applies the visibility again from this stored
  // value.
  a->setProperty("Visivel", visivel);
  frmMenus::AplicaVisibilidade(a);
}

bool Habilitado(std::string_view nome, int indice) {
  QAction* a = Acao(nome, indice);
  return a && a->isEnabled();
}

void DefineHabilitado(std::string_view nome, int indice, bool habilitado) {
  if (QAction* a = Acao(nome, indice)) a->setEnabled(habilitado);
}

std::string Tag(std::string_view nome, int indice) {
  QAction* a = Acao(nome, indice);
  return a ? a->property("Tag").toString().toStdString() : std::string();
}

void DefineTag(std::string_view nome, int indice, std::string_view tag) {
  if (QAction* a = Acao(nome, indice)) a->setProperty("Tag", Q(tag));
}

std::string LegendaCanonica(std::string_view nome, int indice) {
  QAction* a = Acao(nome, indice);
  return a ? a->property("Legenda").toString().toStdString() : std::string();
}

std::string TextoExibido(std::string_view nome, int indice) {
  QAction* a = Acao(nome, indice);
  // The text holds the caption, a tab and the shortcut: "Abrir\tF2" gives "Abrir".
  return a ? a->text().section('\t', 0, 0).toStdString() : std::string();
}

void DefineTextoExibido(std::string_view nome, int indice, std::string_view texto) {
  QAction* a = Acao(nome, indice);
  if (!a) return;
  // The shortcut is kept in its own property and added again here; setting the bare text would
  // drop it from the menu.
  const QString atalho = a->property("Atalho").toString();
  a->setText(atalho.isEmpty() ? Q(texto) : Q(texto) + "\t" + atalho);
  frmMenus::AplicaVisibilidade(a);
}

void DefineLegenda(std::string_view nome, int indice, std::string_view legenda) {
  QAction* a = Acao(nome, indice);
  if (!a) return;
  const QString nova = Q(legenda);
  // Compared before the properties are written, since afterwards old and new would be equal. Going
  // from "Abrir" to "-" changes both caption and kind; setting the same caption again reports
  // nothing.
  if (a->property("Legenda").toString() != nova || a->isSeparator() != (legenda == "-")) Menus().ItensMudaram();
  a->setProperty("Legenda", nova);
  a->setSeparator(legenda == "-");
  // Goes last: it replaces the shown text, translated or not, and settles the visibility for the
  // new caption.
  DefineTextoExibido(nome, indice, legenda);
}

int CriaItem(std::string_view nome, std::string_view legenda) { return Menus().CriaItem(nome, legenda); }

std::vector<int> IndicesDe(std::string_view nome) { return Menus().IndicesDe(nome); }

}  // namespace qv
