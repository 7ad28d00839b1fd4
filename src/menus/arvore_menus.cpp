/*
 * Builds the program's menu tree once and answers lookups in it by name. One function per top menu
 * describes its items through the chained calls of Construtor, which work on the menu begun last;
 * MontaArvore joins the results, top menus first, then the pop-ups, then the sub-menus. A last
 * pass marks the items whose names stand in the forwarding table. ArvoreMenus keeps the finished
 * tree, and MenuDaArvore and ItemDaArvore return pointers into it. Items and sub-menus are tied by
 * name alone, so a name given to Sub or Abre must match that of a Menu call.
 */
#include "menus/arvore_menus.h"

#include "indicadores/tabela_estudos.h"
#include "studies/menus_compostos.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <span>
#include <string_view>
#include <utility>

namespace qv {

namespace {

// A study's item shows the caption its row of the table of studies gives.
std::string LegendaEstudo(std::string_view id) { return std::string(LegendaDoEstudo(id)); }

// Initial states of an item.
enum : unsigned { kOculto = 1, kMarcado = 2, kDesabilitado = 4 };

// Fills the tree menu by menu; each call adds an item to the menu begun last.
class Construtor {
 public:
  explicit Construtor(std::vector<DefMenu>& menus) : menus_(menus) {}

  // Every other call works on menus_.back(), so Menu has to come first on an empty vector.
  // Beginning a new menu also closes the previous one for good: Abre and Oculta can no longer
  // reach its items.
  Construtor& Menu(std::string nome, std::string legenda) {
    menus_.push_back(DefMenu{std::move(nome), std::move(legenda), {}});
    return *this;
  }
  Construtor& Item(std::string nome, int indice, std::string legenda, std::string atalho = {},
                   unsigned estado = 0, ComandoItem comando = ComandoItem::Proprio) {
    DefItem i;
    i.nome = std::move(nome);
    i.indice = indice;
    i.legenda = std::move(legenda);
    i.atalho = std::move(atalho);
    // `estado` combines the flags above, each tested on its own: kOculto | kDesabilitado is 5,
    // which sets oculto and desabilitado and leaves marcado false.
    i.oculto = estado & kOculto;
    i.marcado = estado & kMarcado;
    i.desabilitado = estado & kDesabilitado;
    // Decided after the caption is in place, since Separador() asks the item itself. Lista hands
    // its "-" entries over with the default Proprio, and this line turns them into entries without
    // a command, so the forwarding pass in MontaArvore, which changes Proprio items only, passes
    // them by.
    i.comando = i.Separador() ? ComandoItem::Nenhum : comando;
    menus_.back().itens.push_back(std::move(i));
    return *this;
  }
  Construtor& Sep(std::string nome, int indice = kSemIndice, unsigned estado = 0) {
    return Item(std::move(nome), indice, "-", {}, estado, ComandoItem::Nenhum);
  }
  // An item that opens the sub-menu `submenu` (named after the item when
  // left empty: "mnuArquivo7", "mnuAF").
  Construtor& Sub(std::string nome, int indice, std::string legenda, std::string submenu = {},
                  unsigned estado = 0) {
    // Worked out before `nome` is moved into Item, because its content is unspecified afterwards.
    // Sub("mnuArquivo", 8, ...) with no `submenu` gives "mnuArquivo8", and mnuAF, which has no
    // index, gives "mnuAF"; a menu of exactly that name has to be begun elsewhere in the tree.
    if (submenu.empty()) submenu = indice == kSemIndice ? nome : nome + std::to_string(indice);
    Item(std::move(nome), indice, std::move(legenda), {}, estado, ComandoItem::Submenu);
    menus_.back().itens.back().submenu = std::move(submenu);
    return *this;
  }
  // An item array whose captions are listed in index order ("-" separators).
  Construtor& Lista(const std::string& nome, std::initializer_list<const char*> legendas, int primeiro = 0) {
    // Separators count too: in a list of two modules, "-" and "Mais informações", the last caption
    // gets index 3, not 2. Inserting a caption shifts the index of every later one, and the index
    // is part of how ItemDaArvore finds an item.
    int i = primeiro;
    for (const char* l : legendas) Item(nome, i++, l);
    return *this;
  }
  Construtor& Lista(const std::string& nome, std::span<const std::string_view> legendas) {
    int i = 0;
    for (std::string_view l : legendas) Item(nome, i++, std::string(l));
    return *this;
  }
  // An item of the menu begun last that also opens a sub-menu; its handler
  // still runs when the sub-menu opens.
  Construtor& Abre(std::string_view nome, int indice, std::string submenu) {
    // comando stays as Item set it, where Sub would have put Submenu. The reference is used before
    // another item is added, as a growing vector could invalidate it.
    DefItem& i = Achado(nome, indice);
    i.submenu = std::move(submenu);
    return *this;
  }
  Construtor& Oculta(std::string_view nome, int indice) {
    Achado(nome, indice).oculto = true;
    return *this;
  }
  // Items of the menu begun last, from `nome`(primeiro) to (ultimo), hidden.
  Construtor& OcultaDe(std::string_view nome, int primeiro, int ultimo) {
    for (int i = primeiro; i <= ultimo; ++i) Oculta(nome, i);
    return *this;
  }

 private:
  DefItem& Achado(std::string_view nome, int indice) {
    // Name and index must both match, since the items of an array share a name. An item of an
    // earlier menu is not found, as only the menu begun last is searched.
    for (DefItem& i : menus_.back().itens)
      if (i.nome == nome && i.indice == indice) return i;
    return menus_.back().itens.back();  // the tree below never asks for an item it lacks
  }

 public:

 private:
  std::vector<DefMenu>& menus_;
};

constexpr ComandoItem kNenhum = ComandoItem::Nenhum;

// The first Menu call of this and the other top-menu builders must be the top menu itself:
// MontaArvore takes the first menu of each as the top one and the rest as its sub-menus. Here the
// Sub items 7 to 11 and 23 rely on the derived names mnuArquivo7 to mnuArquivo11 and mnuArquivo23
// begun below, while 27 names mnuExportar outright.
void MenuArquivo(Construtor& c) {
  c.Menu("a1", "&Arquivo")
      .Item("mnuArquivo", 0, "Conecta&r (ON-LINE)", "Alt+Backspace")
      .Sep("mnuArquivo", 1)
      .Item("mnuArquivo", 2, "&Abrir Layout", "Ctrl+A")
      .Item("mnuArquivo", 3, "&Salvar Layout", "Ctrl+S")
      .Sep("mnuArquivo", 4)
      .Item("mnuArquivo", 5, "Atualizar &Dados", "F6")
      .Item("mnuArquivo", 6, "&Nova Janela de Gráfico", "Ctrl+N")
      .Sub("mnuArquivo", 7, "Visualizar Gráfico em área de trabalho estendida")
      .Sub("mnuArquivo", 8, "Visualizar 2 Gráficos na mesma Tela")
      .Sub("mnuArquivo", 9, "Visualizar 4 Gráficos na mesma Tela")
      .Sub("mnuArquivo", 10, "Visualizar 6 Gráficos na mesma Tela")
      .Sub("mnuArquivo", 11, "Abrir Config de Janelas")
      .Item("mnuArquivo", 12, "Salvar Config de Janelas", "Ctrl+Shift+F12")
      .Sep("mnuArquivo", 13)
      .Item("mnuArquivo", 14, "&Livro de Ofertas e Negociação ON-LINE", "Shift+F3")
      .Item("mnuArquivo", 15, "Enviar Análise Gráfica")
      .Item("mnuArquivo", 16, "Abrir &Pasta Arquivos", "Ctrl+F7")
      .Item("mnuArquivo", 17, "Ativar Link DDE com E&xcel")
      .Item("mnuArquivo", 18, "Abrir Servidor &DDE")
      .Item("mnuArquivo", 19, "Ativos dos Índices (i&B) e Layouts", "Ctrl+F8")
      .Item("mnuArquivo", 20, "Últimas &Cotações de Fechamento", "F9")
      .Sep("mnuArquivo", 21)
      .Item("mnuArquivo", 22, "&Ticker de Cotações", "Ctrl+Shift+F7")
      .Sub("mnuArquivo", 23, "Índice do Ticker de C&otações")
      .Item("mnuArquivo", 24, "A&gências de Notícias", "Ctrl+Shift+F8")
      .Item("mnuArquivo", 25, "Agências de Notícias - B&usca por notícias", {}, kOculto)
      .Sep("mnuArquivo", 26)
      .Sub("mnuArquivo", 27, "&Exportar", "mnuExportar")
      .Item("mnuArquivo", 28, "&Imprimir", "Ctrl+F11")
      .Item("mnuArquivo", 29, "&Ver Lista com Todos os Ativos", "F11")
      .Item("mnuArquivo", 30, "&Fórum - Quorvex")
      .Sep("mnuArquivo", 31)
      .Item("mnuArquivo", 32, "&Sair", "F4");
  // The monitor sub-menus receive further items at run time.
  c.Menu("mnuArquivo7", "Visualizar Gráfico em área de trabalho estendida").Item("mnuGrafEstend", 0, "Detectar");
  // Two levels deep: both directions are items of one array, mnu2GrafHV, and each opens a monitor
  // menu of its own. Those menus bear the same name as the item in them, which causes no clash
  // because MenuDaArvore searches menus and ItemDaArvore searches items.
  c.Menu("mnuArquivo8", "Visualizar 2 Gráficos na mesma Tela")
      .Sub("mnu2GrafHV", 0, "&Horizontal", "mnu2GrafHmon")
      .Sub("mnu2GrafHV", 1, "&Vertical", "mnu2GrafVmon");
  c.Menu("mnu2GrafHmon", "&Horizontal").Item("mnu2GrafHmon", 0, "Detectar");
  c.Menu("mnu2GrafVmon", "&Vertical").Item("mnu2GrafVmon", 0, "Detectar");
  c.Menu("mnuArquivo9", "Visualizar 4 Gráficos na mesma Tela").Item("mnu4Grafmon", 0, "Detectar");
  c.Menu("mnuArquivo10", "Visualizar 6 Gráficos na mesma Tela").Item("mnu6Grafmon", 0, "Detectar");
  c.Menu("mnuArquivo11", "Abrir Config de Janelas")
      .Item("mnuConfigJan", 0, "Abrir Última Config", "Ctrl+Shift+F9")
      .Item("mnuConfigJan", 1, "Abrir Config de um arquivo", "Ctrl+Shift+F11");
  c.Menu("mnuArquivo23", "Índice do Ticker de C&otações").Item("mnuI", 0, "Ibovespa");
  c.Menu("mnuExportar", "&Exportar")
      .Item("mnuExport", 0, "&Exportar Cotações para o Excel", "Ctrl+F9")
      .Item("mnuExport", 1, "Exportar &Gráfico como Imagem", "F3")
      .Item("mnuExport", 2, "Exportar Gráfico como documento &Word")
      .Item("mnuExport", 3, "&Copiar Gráfico para a Área de Transferência")
      .Item("mnuExport", 4, "Enviar Gráfico para a &Internet", {}, kOculto);
}

void MenuAnaliseGrafica(Construtor& c) {
  c.Menu("mnuAg", "A&nálise Gráfica")
      .Sub("mnuAgr", 0, "&Vídeos && Cursos")
      .Sub("mnuAgr", 1, "&Robôs Prontos", {}, kOculto);
  // Display order is not index order here: mnuVC(7) stands third, between 1 and 2. The order of
  // the calls gives the position and the number gives the identity, so an item can be moved
  // without renumbering the array. The sub-menus are named outright, since the derived mnuVC2
  // would not match mnuVC_P.
  c.Menu("mnuAgr0", "&Vídeos && Cursos")
      .Item("mnuVC", 0, "Giro de Mercado em 5 minutos")
      .Item("mnuVC", 1, "Canal de Vídeos no YouTube")
      .Item("mnuVC", 7, "Portal Educativo Quorvex Educação")
      .Sub("mnuVC", 2, "Palestras com Velarmo", "mnuVC_P")
      .Sub("mnuVC", 3, "Curso de Introdução ao Mercado de Ações", "mnuVC_Intro")
      .Sub("mnuVC", 4, "Curso de Análise Técnica", "mnuVC_AT")
      .Sub("mnuVC", 5, "Curso Os Supersinais da Análise Técnica", "mnuVC_SS")
      .Sub("mnuVC", 6, "Dadu Dudidor: O Curso", "mnuVC_RG");
  c.Menu("mnuVC_P", "Palestras com Velarmo")
      .Lista("mnuVC_P", {"Identificando oportunidades durante o pregão (30 min)",
                         "Operando day-trade com mini-contratos de Ibovespa Futuro (45 min)",
                         "Os SuperSinais da Análise Técnica (60 min)"});
  c.Menu("mnuVC_Intro", "Curso de Introdução ao Mercado de Ações")
      .Lista("mnuVC_Intro", {"Módulo 1 (2 horas)", "Módulo 2 (2 horas)", "-", "Mais informações"});
  // Named so that two courses can share one list; the array behind an initializer_list declared
  // like this lives as long as the variable, so both calls read valid captions. The index of "Mais
  // informações" depends on the number of modules: 5 here, but 3 after two modules and 4 after
  // three.
  const std::initializer_list<const char*> quatroModulos = {
      "Módulo 1 (2 horas)", "Módulo 2 (2 horas)", "Módulo 3 (2 horas)", "Módulo 4 (2 horas)", "-", "Mais informações"};
  c.Menu("mnuVC_AT", "Curso de Análise Técnica").Lista("mnuVC_AT", quatroModulos);
  c.Menu("mnuVC_SS", "Curso Os Supersinais da Análise Técnica").Lista("mnuVC_SS", quatroModulos);
  c.Menu("mnuVC_RG", "Dadu Dudidor: O Curso")
      .Lista("mnuVC_RG", {"Módulo 1 (1 hora)", "Módulo 2 (2 horas)", "Módulo 3 (2 horas)", "-", "Mais informações"});
  c.Menu("mnuAgr1", "&Robôs Prontos").Item("mnuAgrR", 0, "1");
}

// With no sub-menus, this builder yields a single menu. The table forwards mnuCart under one row,
// which covers entries such as 3 and 6 but not the separators 2, 5 and 8, whose command is Nenhum;
// mnuDiraradu has no row and stays Proprio.
void MenuCarteira(Construtor& c) {
  c.Menu("a2", "Minha &Carteira")
      .Item("mnuCart", 0, "Acompanhar &Carteira", "F2")
      .Item("mnuCart", 1, "&Gráfico da Minha Carteira", "Ctrl+F2", kOculto)
      .Sep("mnuCart", 2)
      .Item("mnuCart", 3, "C&omprar / Vender", "F7")
      .Item("mnuCart", 4, "Verificar &Ordens")
      .Sep("mnuCart", 5)
      .Item("mnuCart", 6, "Aplicar &Black-Scholes (Opções)", "Ctrl+F3")
      .Item("mnuCart", 7, "Cadastro de Opções (Call e Put)")
      .Sep("mnuCart", 8)
      .Item("mnuDiraradu", kSemIndice, "DIRARADU (Operação Manual via Tela ZQOP)");
}

// Two arrays share this menu, each counted from 0, so an index means nothing without its name:
// mnuClick(0) and mnuDesenhar(0) are different items. mnuDesenhar has a row in the forwarding
// table and mnuClick has none, so MontaArvore's last pass treats them differently. mnuDesenhar(9)
// is left out of forwarding as well, because Sub gave it the command Submenu. Entries 12 to 14
// start checked.
void MenuDesenhar(Construtor& c) {
  c.Menu("a3", "&Desenhar")
      .Item("mnuClick", 0, "Comprar - Preço: xxx (Lote: yyy)")
      .Item("mnuClick", 1, "Vender - Preço: xxx (Lote: yyy)")
      .Item("mnuClick", 2, "Abrir Boleta Click")
      .Sep("mnuClick", 3)
      .Item("mnuDesenhar", 0, "&Resumo da evolução do ativo", "Ctrl+F1")
      .Item("mnuDesenhar", 1, "Ranking de &Corretoras do ativo")
      .Item("mnuDesenhar", 2, "&Times && Trades do ativo")
      .Item("mnuDesenhar", 3, "Ver Li&vro de Ofertas Completo")
      .Item("mnuDesenhar", 4, "Cores de Fundo")
      .Sep("mnuDesenhar", 5)
      .Item("mnuDesenhar", 6, "Te&xto", "Ctrl+F4")
      .Item("mnuDesenhar", 7, "&Linha de Tendência", "Ctrl+R")
      .Item("mnuDesenhar", 8, "Linha &Horizontal", "Ctrl+H")
      .Sub("mnuDesenhar", 9, "&Fibonacci", "mnuTracarFibo")
      .Sep("mnuDesenhar", 10)
      .Item("mnuDesenhar", 11, "&Modificar", "Ctrl+Shift+F2")
      .Item("mnuDesenhar", 12, "Ativar Linhas Ma&gnéticas", {}, kMarcado)
      .Item("mnuDesenhar", 13, "Ativar Linhas &Infinitas - Ativo", {}, kMarcado)
      .Item("mnuDesenhar", 14, "Ativar Linhas Infinitas - &Oscilador", {}, kMarcado)
      .Item("mnuDesenhar", 15, "Mover Ob&jetos Inteiros")
      .Sep("mnuDesenhar", 16)
      .Item("mnuDesenhar", 17, "&Apagar Último", "Ctrl+Z")
      .Item("mnuDesenhar", 18, "Apagar T&udo", "Ctrl+T");
  c.Menu("mnuTracarFibo", "&Fibonacci")
      .Item("mnuTracarFibo", 0, "Traçar &Fibonacci", "Ctrl+F")
      .Sep("mnuTracarFibo", 1)
      .Item("mnuTracarFibo", 2, "Espelho para &Cima", "Shift+Ins")
      .Item("mnuTracarFibo", 3, "Espelho para &Baixo", "Ctrl+Ins")
      .Sep("mnuTracarFibo", 4)
      .Item("mnuTracarFibo", 5, "&Projetar para Cima")
      .Item("mnuTracarFibo", 6, "Projetar para Bai&xo")
      .Sep("mnuTracarFibo", 7)
      .Item("mnuTracarFibo", 8, "&Montar Fibonacci Fan")
      .Item("mnuTracarFibo", 9, "M&ontar Fibonacci Fan - 6 pontos")
      .Sep("mnuTracarFibo", 10)
      .Item("mnuTracarFibo", 11, "Ativar percentuais &de 14,6% - 23,6% - 76,4% - 85,4%")
      .Sep("mnuTracarFibo", 12)
      .Item("mnuTracarFibo", 13, "Cores e Configs do Fibonacci");
}

// Captions fetched with LegendaEstudo follow the table of studies, so a change there reaches this
// menu and also the sub-menus 18 and 19, whose own captions ask for the same ids. The literal
// captions have to be edited here.
void MenuEstudos(Construtor& c) {
  c.Menu("a4", "&Estudos")
      .Item("mnuEstudos", 0, "Auto Análise &(Fibonacci + Figuras)")
      .Sep("mnuEstudos", 1)
      .Item("mnuEstudos", 2, "G&ráfico Comparativo", "Ctrl+J", kOculto)
      .Item("mnuEstudos", 3, "&Linhas de Tendência")
      .Item("mnuEstudos", 4, "&Canais", "Ctrl+P")
      .Item("mnuEstudos", 5, "&Candlestick")
      .Item("mnuEstudos", 6, "&GAP", "Ctrl+G")
      .Item("mnuEstudos", 7, "&Topos e Fundos")
      .Item("mnuEstudos", 8, LegendaEstudo("Pivot"))
      .Item("mnuEstudos", 9, LegendaEstudo("SAR"))
      .Item("mnuEstudos", 10, LegendaEstudo("HiLo"))
      .Sep("mnuEstudos", 11)
      .Sub("mnuEstudos", 12, "&Zozav Ezaviz")
      .Sub("mnuEstudos", 13, "&Osciladores")
      .Sub("mnuEstudos", 14, "&Rastreadores de Tendência")
      .Sub("mnuEstudos", 15, "Estudos &Personalizados")
      .Sep("mnuEstudos", 16)
      .Sub("mnuEstudos", 17, "E&nvelopes")
      .Sub("mnuEstudos", 18, LegendaEstudo("MME"))
      .Sub("mnuEstudos", 19, LegendaEstudo("MMS"))
      .Sep("mnuEstudos", 20)
      .Item("mnuMMVol", kSemIndice, LegendaEstudo("MMVol"))
      .Item("mnuAlarmeMM", kSemIndice, "Alarme de Médias Mó&veis e Preço")
      // The help column: one row per study row, blank where a study has none.
      .Lista("mnuAjudaEst", {"Ajuda - Auto", "-", "Ajuda - Comp", "Ajuda - LT", "Ajuda - Canais", "Ajuda - GAP",
                             "Ajuda - Topo", "Ajuda - Pivot", "Ajuda - Parab", "Ajuda - HiLo", "-", "", " ", " ",
                             "Ajuda - EP", "-", "Ajuda - Env", "Ajuda - MM", " ", "-", " ", "Ajuda - Alarme"});

  c.Menu("mnuEstudos12", "&Zozav Ezaviz")
      .Lista("mnuSS", LegendasSS())
      .Lista("mnuAjudaSS",
             {"O que são ZavuzUvavaz OVU", "-", "Ajuda - Super Trade", "Ajuda - Super Vira-Mão",
              "Ajuda - S. SwingTrade", "Ajuda - S. DayTrade", "Ajuda - S. DayTrade Opções", "Ajuda - Direz Avara", "-",
              "", "-", "Ajuda - Acum. Estatística", "Ajuda - Super Acum. Est.", "Ajuda - S. MMS Semanal",
              "Ajuda - S. MMS Diário", "Ajuda - S. MMS Estendida", "Ajuda - Super Agulhadas",
              "Ajuda - Super Contagem", "Ajuda - Super Sinal", "-", "Ajuda - Candles Geral", "-", "Ajuda - 3 Candles",
              "Ajuda - Bebê", "Ajuda - Envolvente", "Ajuda - Piercing", "Ajuda - Ilha",
              "Ajuda - Acum. Est. + 3 Candle", "Ajuda - Acum. Est. + BeBê Ab.", "Ajuda - 3 Candle + S. MMS Diário",
              "-", "", "-", "Ajuda - S. MMS Intraday"});
  // mnuSS(7) is an item of its array (its handler runs when the sub-menu
  // opens) that also opens the contracts' sub-menu.
  c.Abre("mnuSS", 7, "mnuSSFut");
  // Begun only after Abre, because Abre looks in the menu begun last; the other way round it would
  // search the still empty mnuSSFut.
  c.Menu("mnuSSFut", ". Categoria: Contratos").Lista("mnuSSFut", LegendasSSFut());

  // Separator 5 and the hidden entries 6 and 9 keep their numbers, so later entries do not move
  // up: CCI is mnuOsc(10) although fewer rows show. The help array is counted separately, and
  // there CCI is mnuAjudaOsc(9).
  c.Menu("mnuEstudos13", "&Osciladores")
      .Item("mnuOsc", 0, LegendaEstudo("EstocasticoLento"), "Ctrl+L")
      .Item("mnuOsc", 1, LegendaEstudo("EstocasticoRapido"), "Ctrl+Q")
      .Item("mnuOsc", 2, LegendaEstudo("IFR"), "Ctrl+I")
      .Item("mnuOsc", 3, LegendaEstudo("Momento"), "Ctrl+K")
      .Item("mnuOsc", 4, LegendaEstudo("OBV"), "Ctrl+O")
      .Sep("mnuOsc", 5)
      .Item("mnuOsc", 6, "Estudo do Índice &P/L (Preço por Lucro)", {}, kOculto)
      .Item("mnuOsc", 7, LegendaEstudo("OscDidi"))
      .Item("mnuOsc", 8, LegendaEstudo("ForcaElder"))
      .Item("mnuOsc", 9, "Índice de Força de &Volume - IFV", {}, kOculto)
      .Item("mnuOsc", 10, LegendaEstudo("CCI"))
      .Lista("mnuAjudaOsc", {"Ajuda - EL", "Ajuda - ER", "Ajuda - IFR", "Ajuda - Momento", "Ajuda - OBV", "-",
                             "Ajuda - Ind P/L", "Ajuda - Osc Didi", "Ajuda - IF Elder", "Ajuda - CCI"});
  // Lista takes no state argument, so the hiding is done afterwards. Index 6 is "Ajuda - Ind P/L",
  // the help of mnuOsc(6), which is hidden as well. The call has to stay before the next Menu, or
  // Achado would search the wrong one.
  c.Oculta("mnuAjudaOsc", 6);

  // Seven studies face seven help entries in the same order; the two blanks fall beside mnuDidi(1)
  // and mnuHisto. mnuBBand and mnuDidi are forwarded by the table, while mnuMACD, mnuHisto, mnuDMI
  // and mnuTrix remain Proprio.
  c.Menu("mnuEstudos14", "&Rastreadores de Tendência")
      .Item("mnuBBand", kSemIndice, LegendaEstudo("Bollinger"), "Shift+F5")
      .Item("mnuDidi", 0, LegendaEstudo("AgulhadasDidi"), "Shift+F8")
      .Item("mnuDidi", 1, "Didi &Index (Agulhadas) Exponencial")
      .Item("mnuMACD", kSemIndice, LegendaEstudo("MACD"), "Ctrl+D")
      .Item("mnuHisto", kSemIndice, LegendaEstudo("HistogramaMACD"), "Shift+F6")
      .Item("mnuDMI", kSemIndice, LegendaEstudo("DMI"), "Shift+F7")
      .Item("mnuTrix", kSemIndice, LegendaEstudo("Trix"), "Shift+F9")
      .Lista("mnuAjudaRT", {"Ajuda - BB", "Ajuda - Didi", " ", "Ajuda - MACD", " ", "Ajuda - DMI", "Ajuda - Trix"});

  // The custom studies: seven category sub-menus, hidden until the run-time
  // builder fills them.
  c.Menu("mnuEstudos15", "Estudos &Personalizados")
      .Item("mnuEstPers", 0, "&Editar Estudos", "F8")
      .Item("mnuEstPers", 1, "Descrição de Estudos &Personalizados")
      .Sep("mnuEstPers", 2);
  // The parents are added in a loop of their own because they belong to mnuEstudos15: the next
  // loop begins new menus, and a Sub called from there would land in the sub-menu just begun. The
  // entries run from mnuEstPers(3), opening mnuEstPers3, to mnuEstPers(9), opening mnuEstPers9.
  for (int k = 3; k <= 9; ++k) c.Sub("mnuEstPers", k, "", "mnuEstPers" + std::to_string(k), kOculto);
  for (int k = 3; k <= 9; ++k) {
    const std::string nome = "mnuEstPers" + std::to_string(k);
    c.Menu(nome, "").Item(nome, 0, "");
  }
  c.Menu("mnuEstudos17", "E&nvelopes")
      .Item("mnuEnvMM", 0, "Envelope com Médias Móveis &Exponenciais")
      .Item("mnuEnvMM", 1, "Envelope com Médias Móveis &Simples");

  // The averages: four hidden, disabled items kept from an older menu, then
  // averages 1 to 10.
  const char* atalhosME[] = {"Ctrl+E", "Ctrl+B", "Ctrl+Shift+F3", "Ctrl+Shift+F4"};
  const char* atalhosMA[] = {"Ctrl+W", "Ctrl+Y", "Ctrl+Shift+F5", "Ctrl+Shift+F6"};
  c.Menu("mnuEstudos18", LegendaEstudo("MME"));
  const char* antigasME[] = {"mnuMME", "mnuMMEb", "mnuMMEc", "mnuMMEd"};
  for (int k = 0; k < 4; ++k)
    c.Item(antigasME[k], kSemIndice, "MME &" + std::to_string(k + 1), {}, kOculto | kDesabilitado, kNenhum);
  // k - 1 turns averages counted from 1 into positions of a four-entry array: MME 1 gets Ctrl+E
  // and MME 4 gets Ctrl+Shift+F4. The test k <= 4 guards the array's end, so MME 5 to MME 10 get
  // an empty shortcut. There is no mnuME(0).
  for (int k = 1; k <= 10; ++k) c.Item("mnuME", k, "MME " + std::to_string(k), k <= 4 ? atalhosME[k - 1] : "");
  // Leads to the same handler as mnuCMM2 in mnuEstudos19: both table rows name mnuCoresMFN_Click
  // with the index kind Zero, matching mnuCoresMFN(0), whose caption is the same.
  c.Sep("amm").Item("mnuCMM1", kSemIndice, "Cores e Espessuras das &Médias Móveis");
  c.Menu("mnuEstudos19", LegendaEstudo("MMS"));
  const char* antigasMA[] = {"mnuMM", "mnuMMb", "mnuMMc", "mnuMMd"};
  for (int k = 0; k < 4; ++k)
    c.Item(antigasMA[k], kSemIndice, "MMS &" + std::to_string(k + 1), {}, kOculto | kDesabilitado, kNenhum);
  for (int k = 1; k <= 10; ++k) c.Item("mnuMA", k, "MMS " + std::to_string(k), k <= 4 ? atalhosMA[k - 1] : "");
  c.Sep("bmm").Item("mnuCMM2", kSemIndice, "Cores e Espessuras das &Médias Móveis");
}

void MenuEstrategias(Construtor& c) {
  c.Menu("a5", "E&stratégias && Robô")
      .Item("mnuEstrategias", 0, "&Aplicar Estratégia / Robô (Compra-Venda)", "F12")
      .Item("mnuEstrategias", 1, "Ajuda &Dadu Dudidor", "Ctrl+F12")
      .Sep("mnuEstrategias", 2)
      .Item("mnuEstrategias", 3, "Robôs &Prontos")
      .Item("mnuVX", 1, "Gerenciador &Varelux")
      .Item("mnuMLP", kSemIndice, "Simulador &MLP (Última Busca)");
}

// Hiding is a state of the item and does not cut the tree: mnuAF starts hidden, yet its menu and
// the mnuDemoFin below it are built and can be found by name. The same holds for commands, as the
// hidden mnuBalInd still becomes Encaminhado.
void MenuIndicadores(Construtor& c) {
  c.Menu("a6", "&Indicadores")
      .Item("mnuAjustes", kSemIndice, "Ver correções de preço deste &Ativo")
      .Item("mnuAFResumo", kSemIndice, "&Demonstração Financeira Resumida", {}, kOculto)
      .Item("mnuBalInd", kSemIndice, "Balanços e Índices F&undamentalistas", {}, kOculto)
      .Item("mnuAFComp", kSemIndice, "&Dados da Companhia", "Ctrl+Shift+F1")
      .Sub("mnuAF", kSemIndice, "&Fundamentos da Empresa", {}, kOculto)
      .Sep("t43", kSemIndice, kOculto)
      .Item("mnuIndicadores", 0, "Com&paração entre Fundamentos Selecionados", {}, kOculto)
      .Sep("mnuIndicadores", 1)
      .Item("mnuIndicadores", 2, "C&ronograma de Eventos Corporativos", {}, kOculto)
      .Item("mnuIndicadores", 3, "&Capital Social das Empresas", {}, kOculto)
      .Item("mnuIndicadores", 4, "Classificação &Setorial", {}, kOculto)
      .Item("mnuIndicadores", 5, "Dados &Financeiros Selecionados", {}, kOculto)
      .Sep("mnuIndicadores", 6, kOculto)
      .Item("mnuIndicadores", 7, "Carteira do Índice Bovespa &Teórica Diária")
      .Item("mnuIndicadores", 8, "Carteira do Í&ndice Bovespa Atual");
  c.Menu("mnuAF", "&Fundamentos da Empresa")
      .Sub("mnuDemoFin", kSemIndice, "Demonstrativos &Financeiros")
      .Item("mnuAFInf", kSemIndice, "&Informações Relevantes")
      .Item("mnuAFEC", kSemIndice, "&Eventos Corporativos")
      .Item("mnuAFProv", kSemIndice, "&Proventos em Dinheiro")
      .Item("mnuAFHist", kSemIndice, "&Histórico de Cotações/Negócios");
  c.Menu("mnuDemoFin", "Demonstrativos &Financeiros")
      .Item("mnuAFF", kSemIndice, "Procura por Demonstrativos")
      .Item("mnuAFF123", 1, "Informaçõess Trimestrais - ITR (último)")
      .Item("mnuAFF123", 2, "Informações Anuais - IAN (último)")
      .Item("mnuAFF123", 3, "Demonstrações Financeiras Padronizadas - DFP (último)");
}

// Apart from the mnuManuOutros array, the entries of a7 are single items found with kSemIndice.
// Even the separators have names of their own, whose numbers do not follow the display order: t76
// stands before t75, and t75 before t74. mnuCompactar and mnuBUPGeral are hidden and carry
// kNenhum, so showing them would not by itself give them a command.
void MenuManutencao(Construtor& c) {
  c.Menu("a7", "&Manutenção")
      .Item("mnuMeusDados", kSemIndice, "Meus &Dados Cadastrais", "F5")
      .Sep("t71")
      .Item("mnuEscolherEstudos", kSemIndice, "Escolher qua&is estudos abrir junto com o programa")
      .Sep("t73", kSemIndice, kOculto)
      .Item("mnuCotAgain", kSemIndice, "&Baixar todas as cotações novamente", "Shift+F11", kOculto)
      .Sep("t76")
      .Sub("mnuManutGraf", kSemIndice, "&Gráficos")
      .Sub("mnuEstOscRT", kSemIndice, "&Estudos Personalizados, Osciladores e Rastreadores de Tendência")
      .Sub("mnuManutCart", kSemIndice, "&Carteira de Ativos")
      .Sep("t75")
      .Item("mnuDireitaEsquerda", kSemIndice, "&Mover o gráfico para direita ou esquerda em intervalos de 1 barra")
      .Item("mnuSemAfter", kSemIndice, "&Ver Gráficos Intraday SEM o After-Market")
      .Item("mnuLiberaFlag", kSemIndice, "Liberar escolha manual de disparo de flechas em estudos conhecidos")
      .Item("mnuMostrarParam", kSemIndice, "M&ostrar parâmetros das funções dentro do gráfico")
      .Item("mnuUltMaxMin", kSemIndice, "Mostrar Máxima e Mínima do último candle no gráfico")
      .Item("mnuMVFibo", kSemIndice, "Mostrar valores do &Fibonacci")
      .Sep("t74")
      .Sub("mnuCores", kSemIndice, "Co&res e Configs das Médias Móveis, Fibonacci e Notícias")
      .Sub("mnuGerCorFundo", kSemIndice, "Cores de F&undo")
      .Sep("t72")
      .Item("mnuCiclo", kSemIndice, "Médias Móveis &Atrasadas")
      .Sep("t77")
      .Item("mnuCompactar", kSemIndice, "Compactar Banco de Dado&s", {}, kOculto, kNenhum)
      .Item("mnuBUPGeral", kSemIndice, "Criar Back&up Geral - Pasta Arquivos", {}, kOculto, kNenhum)
      .Item("mnuNetAntiga", kSemIndice, "Usar consulta de internet síncrona")
      .Item("mnuRestaura", kSemIndice, "Re&staurar configurações originais")
      .Item("mnuRecarregGraf", kSemIndice, "Recarregar todos os Gráficos")
      .Sep("t78")
      .Item("mnuManuOutros", 0, "Configurar &Proxy")
      .Item("mnuManuOutros", 1, "Detectar Monitores")
      .Item("mnuManuOutros", 2, "Iniciar o Agente de Cotações com o sistema (download de cotações)", "Shift+F1",
            kOculto)
      .Sep("mnuManuOutros", 3)
      .Item("mnuManuOutros", 4, "Estudos");
  c.Menu("mnuManutGraf", "&Gráficos")
      .Item("mnuDias", kSemIndice, "&Alterar número de barras padrão (zoom)")
      .Item("mnuCotad", kSemIndice, "Aplicar correções de &preço automaticamente nos gráficos (¢)", "Shift+F12")
      .Item("mnuUsaTemp", kSemIndice, "Carregar configurações anteriores")
      .Item("mnuUltLayout", kSemIndice, "Abrir automaticamente último &Layout visualizado")
      .Item("mnuJanelasConfig", kSemIndice, "Ao abrir o software, carregar todas as últimas telas abertas")
      .Sep("mg")
      .Item("mnuDolarUlt", kSemIndice, "&Dolarizar ativos e visualizar gráfico em R$ com a última cotação")
      .Item("mnuProlongDir", kSemIndice, "P&rolongar Linhas Infinitas - Ativo somente para a direita")
      .Item("mnuVincular", 0, "&Vincular o mesmo ativo em todas as janelas")
      .Item("mnuVincular", 1, "&Vincular o mesmo ativo nas janelas de um mesmo monitor")
      .Sep("mnuSPlano", 0, kOculto)
      .Item("mnuSPlano", 1, "Processar os &estudos personalizados em segundo plano", {}, kOculto, kNenhum)
      .Item("mnuSPlano", 2, "Processar gráficos &Intraday em segundo plano", {}, kOculto, kNenhum)
      .Sep("mnuSPlano", 3)
      .Item("mnuLinhaUlt", kSemIndice, "Mostrar linha de acompanhamento do último preço")
      .Item("mnuTFRetas", kSemIndice, "Inserir Retas de Suporte e Resistência no estudo \"Topos e Fundos\"")
      .Item("mnuRompLT", kSemIndice, "Marcar preço nos rompimentos da função \"Linhas de Tendência\"")
      .Item("mnuCandle3em1", kSemIndice, "Marcar legenda dos padrões do estudo \"Candlesticks - 3 em 1\"")
      .Sep("mnud4")
      .Item("mnuLoteBovespa", kSemIndice, "Não padronizar Relatórios por Lote Fixo para ativos Bovespa")
      .Item("mnuRemoverLG", kSemIndice, "Remover Linhas de Grade")
      .Item("mnuILenta", kSemIndice, "Internet Lenta (Latência > 200 ms)")
      .Item("mnuAbreSugest", kSemIndice, "Carregar sugestão de ativos com o gráfico");
  // mnuConfigDMI lies at the third level: a7 opens mnuEstOscRT, which opens it. That depth is
  // stored nowhere; each menu is a flat list, and the nesting follows from the names.
  c.Menu("mnuEstOscRT", "&Estudos Personalizados, Osciladores e Rastreadores de Tendência")
      .Item("mnuEstOrig", kSemIndice, "&Restaurar parâmetros originais")
      .Item("mnuPergEst", kSemIndice, "&Não perguntar parâmetros ao ligar estudo (usar o padrão)")
      .Sub("mnuConfigDMI", kSemIndice, "&Config do Movimento Direcional - DMI")
      .Item("mnuManuFlecha", kSemIndice, "&Permitir a manipulação do Preço das Flechas para fora da barra");
  c.Menu("mnuConfigDMI", "&Config do Movimento Direcional - DMI")
      .Lista("mnuCDMI", {"&Determinação automática de compra e venda", "&Compras e Vendas acima de determinado ADX",
                         "&Ignorar ADX"});
  c.Menu("mnuManutCart", "&Carteira de Ativos")
      .Item("mnuAtFech", kSemIndice, "Atualizar Carteira de Ativos apenas com Cotações de F&echamento")
      .Item("mnuComprVend", kSemIndice, "&Marcar compras e vendas da carteira no gráfico");
  // The one table row for mnuCoresMFN covers entries 0, 1 and 3. Entry 2 has the same name but was
  // made by Sub, so the forwarding pass leaves it alone; the colours it opens are forwarded
  // through the row of mnuCorNews.
  c.Menu("mnuCores", "Co&res e Configs das Médias Móveis, Fibonacci e Notícias")
      .Item("mnuCoresMFN", 0, "Cores e Espessuras das &Médias Móveis")
      .Item("mnuCoresMFN", 1, "Cores e Configs do Fibonacci")
      .Sub("mnuCoresMFN", 2, "Cores das &Notícias", "mnuCorNews")
      .Item("mnuCoresMFN", 3, "Abrir notícias no navegador web padrão");
  c.Menu("mnuCorNews", "Cores das &Notícias")
      .Lista("mnuCorNews", {"Notícias Fundo &Amarelo", "Notícias Fundo A&zul", "Notícias Fundo &Preto",
                            "Notícias Fundo &Vermelho"});
  // Forwarding splits this menu: mnuFundoLO, mnuFundoIntra, mnuCorSombra and mnuCorVolume have
  // rows in the table, while mnuFundoPreto, mnuLVertIntra and mnuFundoVerdeVermelho stay Proprio.
  c.Menu("mnuGerCorFundo", "Cores de F&undo")
      .Item("mnuFundoPreto", kSemIndice, "&Utilizar Fundo de Gráficos Preto")
      .Item("mnuFundoLO", kSemIndice, "Utilizar Fundo de &Livro de Ofertas Preto")
      .Item("mnuFundoIntra", kSemIndice, "&Alternar fundo nas mudanças de dia para Intraday")
      .Item("mnuLVertIntra", kSemIndice, "Inserir linha vertical nas mudanças de dia para Intraday")
      .Item("mnuCorSombra", kSemIndice, "Usar as sombras na mesma cor dos &Candles")
      .Item("mnuFundoVerdeVermelho", kSemIndice, "&Marcar cores de fundo nos Estudos (Verde-Alta/Vermelho-Baixa)")
      .Item("mnuCorVolume", kSemIndice, "Mudar cor das &barras de volume para Altas e Baixas");
}

// The indices jump from 5 to 8, so ItemDaArvore("mnuAjuda", 6) gives nullptr; the numbers identify
// entries and need not be contiguous. The last item, gravar, starts hidden and unchecked and has
// no index, which is why gravar_Click sets its mark with kSemIndice.
void MenuAjuda(Construtor& c) {
  c.Menu("a8", "Aju&da")
      .Item("mnuAjuda", 0, "&Ajuda Geral", "F1")
      .Sep("mnuAjuda", 1)
      .Item("mnuAjuda", 2, "Vídeo-A&ulas")
      .Sep("mnuAjuda", 3)
      .Item("mnuAjuda", 4, "Comandos &Gerais")
      .Sep("mnuAjuda", 5)
      .Sep("mnuAjuda", 8)
      .Item("mnuAjuda", 9, "A&uto Análise")
      .Sep("mnuAjuda", 10)
      .Item("mnuAjuda", 11, "&Funcionalidades do Programa")
      .Item("mnuAjuda", 12, "&Carteira de Ativos")
      .Item("mnuAjuda", 13, "&Estratégias de Compra e Venda")
      .Sep("mnuAjuda", 14)
      .Item("mnuAjuda", 15, "Corretoras Cre&denciadas")
      .Item("mnuAjuda", 16, "&Roteamento de Ordens")
      .Item("mnuAjuda", 17, "&Boleta de Ordens")
      .Item("mnuAjuda", 18, "Verificar &Ordens")
      .Sep("mnuAjuda", 19)
      .Item("mnuAjuda", 20, "Dúvidas sobre &Tributação")
      .Sep("mnuAjuda", 21, kOculto)
      .Item("mnuAjuda", 22, "Solvane - Tela", {}, kOculto)
      .Item("mnuAjuda", 23, "Solvane - Ajuda", {}, kOculto)
      .Sep("mnuAjuda", 24)
      .Item("mnuAjuda", 25, "Atualizar Versão")
      .Sep("mnuAjuda", 26)
      .Item("mnuAjuda", 27, "&Sobre")
      .Sep("mnuAjuda", 28)
      .Item("mnuAjuda", 29, "Instalar Versão Beta de Testes")
      .Item("gravar", kSemIndice, "gravar", {}, kOculto);
}

// Unlike the other builders, this one begins five independent menus, none of which is opened by an
// item of the tree. MontaArvore therefore adds them whole behind the top menus instead of passing
// the function to separa, which would file all but the first among the sub-menus. Forwarding still
// applies to them: mnuBarra1 and mnuBarra2 have rows.
void MenusSoltos(Construtor& c) {
  c.Menu("mnuBarra", "Barra")
      .Item("mnuBarra1", kSemIndice, "Customizar Barra de Ferramentas")
      .Item("mnuBarra2", kSemIndice, "Recarregar Barra Original");
  c.Menu("mnuAnalise", "Análise")
      .Item("mnuAt", kSemIndice, "Ver Gráfico e Análise Técnica deste ativo")
      .Item("mnuAT2", kSemIndice, "Ver apenas comentário sobre o ativo");
  c.Menu("mnuLo", "LO")
      .Item("mnuBolClick", kSemIndice, "Ver Boleta Click")
      .Item("mnuIBOV", kSemIndice, "Ver Composição do IBOV")
      .Item("mnuLOi", 0, "Ver &Livro de Ofertas Completo")
      .Item("mnuLOi", 1, "R&anking de Corretoras do Ativo")
      .Item("mnuLOi", 2, "&Times && Trades do Ativo", {}, kOculto)
      .Sep("mnuLOi", 3)
      .Item("mnuLOi", 4, "Mostrar apenas Livro de &Ofertas")
      .Item("mnuLOi", 5, "Mo&strar Livro de Ofertas + Últimos Negócios", {}, kMarcado)
      .Item("mnuLOi", 6, "&Times && Trades do Ativo")
      .Sep("mnuLOi", 7)
      .Item("mnuLOi", 8, "Ver &resumo com os melhores preços", {}, kMarcado)
      .Item("mnuLOi", 9, "Ver &número da Corretora")
      .Item("mnuLOi", 10, "Ver nome completo da &Corretora", {}, kOculto);
  c.Menu("mnuLOclick", "LOclick")
      .Item("mnuBOOK2", kSemIndice, "Ver Book")
      .Item("mnuIBOV2", kSemIndice, "Ver Composição do IBOV");
  c.Menu("mnuIcon", "ico")
      .Item("mnuIco", 0, "Restaurar")
      .Item("mnuIco", 1, "Minimizar")
      .Sep("mnuIco", 2)
      .Item("mnuIco", 3, "Fechar              F4");
}

// The result holds the nine top menus at positions 0 to 8, the five pop-ups at 9 to 13 and then
// the sub-menus in the order they were begun.
std::vector<DefMenu> MontaArvore() {
  std::vector<DefMenu> menus;
  Construtor c(menus);
  // Top menus first, in the order of the chart's labels, then the pop-ups;
  // each builder adds its own sub-menus after its top menu.
  std::vector<DefMenu> submenus;
  auto separa = [&](void (*monta)(Construtor&)) {
    // Each builder fills a vector of its own, so its first menu can be told from the rest without
    // knowing any name. front() needs at least one menu, which each builder listed below provides.
    std::vector<DefMenu> parte;
    Construtor p(parte);
    monta(p);
    menus.push_back(std::move(parte.front()));
    for (size_t i = 1; i < parte.size(); ++i) submenus.push_back(std::move(parte[i]));
  };
  for (auto monta : {MenuArquivo, MenuAnaliseGrafica, MenuCarteira, MenuDesenhar, MenuEstudos, MenuEstrategias,
                     MenuIndicadores, MenuManutencao, MenuAjuda})
    separa(monta);
  std::vector<DefMenu> soltos;
  Construtor s(soltos);
  MenusSoltos(s);
  for (DefMenu& m : soltos) menus.push_back(std::move(m));
  // The sub-menus have to be in `menus` before the pass below, because it walks that vector alone
  // and forwarded items such as mnuExport, mnuME and mnuCMM1 live in sub-menus.
  for (DefMenu& m : submenus) menus.push_back(std::move(m));
  // Items of the forwarding table run chart window 1's handler.
  for (DefMenu& m : menus)
    for (DefItem& i : m.itens)
      if (i.comando == ComandoItem::Proprio && EncaminhamentoDe(i.nome)) i.comando = ComandoItem::Encaminhado;
  return menus;
}

}  // namespace

const std::vector<DefMenu>& ArvoreMenus() {
  // Built on the first call and, as a function-local static, only once even with several threads.
  // Nothing MontaArvore calls may call ArvoreMenus in turn, because entering the initialisation
  // again is undefined; EncaminhamentoDe reads a separate static. The tree is const, so pointers
  // into it hold until static objects are destroyed at exit, and it keeps the items' initial
  // states, not later changes.
  static const std::vector<DefMenu> arvore = MontaArvore();
  return arvore;
}

// Wants the internal name, exact to the letter, not the caption: "a1" finds the menu captioned
// "&Arquivo", while "&Arquivo" itself finds nothing and gives nullptr.
const DefMenu* MenuDaArvore(std::string_view nome) {
  for (const DefMenu& m : ArvoreMenus())
    if (m.nome == nome) return &m;
  return nullptr;
}

// Searches every menu, hidden items included, and returns the first match or nullptr. Single items
// need kSemIndice and entries of an array their number: ("mnuExport", 1) finds "Exportar &Gráfico
// como Imagem". The result does not tell which menu holds the item.
const DefItem* ItemDaArvore(std::string_view nome, int indice) {
  for (const DefMenu& m : ArvoreMenus())
    for (const DefItem& i : m.itens)
      if (i.nome == nome && i.indice == indice) return &i;
  return nullptr;
}

// A row covers a whole item array, because it is keyed by name without an index. The third field
// tells which index goes with the handler: DoItem the item's own, Zero a fixed 0, Nenhum none, as
// for single items. This Nenhum belongs to IndiceEncaminhado, brought in by `using enum`, and is
// not the one of ComandoItem.
const std::vector<Encaminhamento>& TabelaEncaminhamento() {
  using enum IndiceEncaminhado;
  static const std::vector<Encaminhamento> tabela = {
      {"mnuCMM1", "mnuCoresMFN_Click", Zero},
      {"mnuCMM2", "mnuCoresMFN_Click", Zero},
      {"mnuCoresMFN", "mnuCoresMFN_Click", DoItem},
      {"mnuConfigJan", "mnuConfigJan_Click", DoItem},
      {"mnuGrafEstend", "mnuGrafEstend_Click", DoItem},
      {"mnuJanelasConfig", "mnuJanelasConfig_Click", Nenhum},
      {"mnuExport", "mnuExport_Click", DoItem},
      {"mnuI", "mnuI_Click", DoItem},
      {"mnuCart", "mnuCart_Click", DoItem},
      {"mnuDesenhar", "mnuDesenhar_Click", DoItem},
      {"mnuCorNews", "mnuCorNews_Click", DoItem},
      {"mnuDidi", "mnuDidi_Click", DoItem},
      {"mnuEnvMM", "mnuEnvMM_Click", DoItem},
      {"mnuME", "mnuME_Click", DoItem},
      {"mnuMA", "mnuMA_Click", DoItem},
      {"mnuBBand", "mnuBBand_Click", Nenhum},
      {"mnuCiclo", "mnuCiclo_Click", Nenhum},
      {"mnuMMVol", "mnuMMVol_Click", Nenhum},
      {"mnuEscolherEstudos", "mnuEscolherEstudos_Click", Nenhum},
      {"mnuEstOrig", "mnuEstOrig_Click", Nenhum},
      {"mnuAtFech", "mnuAtFech_Click", Nenhum},
      {"mnuBalInd", "mnuBalInd_Click", Nenhum},
      {"mnuBarra1", "mnuBarra1_Click", Nenhum},
      {"mnuBarra2", "mnuBarra2_Click", Nenhum},
      {"mnuComprVend", "mnuComprVend_Click", Nenhum},
      {"mnuCorSombra", "mnuCorSombra_Click", Nenhum},
      {"mnuCorVolume", "mnuCorVolume_Click", Nenhum},
      {"mnuCotad", "mnuCotad_Click", Nenhum},
      {"mnuCotAgain", "mnuCotAgain_Click", Nenhum},
      {"mnuDias", "mnuDias_Click", Nenhum},
      {"mnuDolarUlt", "mnuDolarUlt_Click", Nenhum},
      {"mnuFundoIntra", "mnuFundoIntra_Click", Nenhum},
      {"mnuFundoLO", "mnuFundoLO_Click", Nenhum},
      {"mnuRecarregGraf", "mnuRecarregGraf_Click", Nenhum},
      {"mnuRemoverLG", "mnuRemoverLG_Click", Nenhum},
  };
  return tabela;
}

// nullptr means that the item has no row and keeps its own command; MontaArvore uses the result
// simply as a yes or no. The first row of a name wins, so a second row for the same item would
// have no effect.
const Encaminhamento* EncaminhamentoDe(std::string_view item) {
  for (const Encaminhamento& e : TabelaEncaminhamento())
    if (e.item == item) return &e;
  return nullptr;
}

}  // namespace qv
