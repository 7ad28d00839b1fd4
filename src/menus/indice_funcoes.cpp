/*
 * Holds the fixed part of the study search as constant tables, grouped by menu path, and answers
 * two questions from them: the text the search box lists, and the menu item an id runs. Both walk
 * kTrechos and pass entries through Completa, which fills in name, item and index for those that
 * carry only a study's id. The id written into the text is the link back to a command, so the text
 * and the lookup have to keep reading the same tables.
 */
#include "menus/indice_funcoes.h"

#include <array>
#include <span>
#include <string>

#include "indicadores/tabela_estudos.h"
#include "studies/menus_compostos.h"

namespace qv {

namespace {

// An entry comes in one of two forms: written out in full with `estudo` left empty, or made by
// Estudo() with only the two ids. The numeric id has to be unique across all the tables, because
// the lookup stops at the first match; it need not follow the order of the entries.
struct EntradaIndice {
  int id;
  std::string_view nome;
  std::string_view item;
  // The element of the menu array, not the position in the table below; -1 for an item that stands
  // alone.
  int indice;
  // A study of the table of studies by its row's id: its name and its menu
  // item come from the row.
  std::string_view estudo = {};
};

// The empty name and item and the -1 are placeholders until Completa reads the row. Code that uses
// such an entry directly would get no name and no command.
constexpr EntradaIndice Estudo(int id, std::string_view estudo) { return {id, {}, {}, -1, estudo}; }

// A menu path with a view of its entries. The view owns nothing; it stays valid because the tables
// it points at are constants that live as long as the program.
struct TrechoIndice {
  std::string_view caminho;
  std::span<const EntradaIndice> entradas;
};

constexpr std::string_view kEstudos = "menu Estudos";
constexpr std::string_view kSS = "mnuSS";
constexpr std::string_view kAjudaSS = "mnuAjudaSS";

// The last number follows the menu, not this list: "GAP" is the fifth entry and has id 5, but runs
// mnuEstudos index 6.
constexpr EntradaIndice kPrincipais[] = {
    {1, "Auto Análise (Fibonacci + Figuras)", "mnuEstudos", 0},
    {2, "Gráfico Comparativo", "mnuEstudos", 2},
    {3, "Linhas de Tendência", "mnuEstudos", 3},
    {4, "Canais", "mnuEstudos", 4},
    {5, "GAP", "mnuEstudos", 6},
    {6, "Topos e Fundos", "mnuEstudos", 7},
    Estudo(7, "Pivot"),
    Estudo(8, "SAR"),
    Estudo(9, "HiLo"),
};
constexpr EntradaIndice kZUZ[] = {
    Estudo(10, "SuperTrade"), Estudo(11, "SuperViraMao"),
    Estudo(12, "SuperSwingTrade"), Estudo(13, "SuperDayTrade"),
    Estudo(14, "SuperDayTradeOpcoes"),
};
// Two forms side by side: the first entry takes its caption and index from the table of studies,
// the others state theirs here, so a change of the menu array mnuSSFut has to be repeated in these
// numbers.
constexpr EntradaIndice kContratos[] = {
    Estudo(111, "DirezAvara"), {113, "Varelux 1", "mnuSSFut", 2},
    {114, "Varelux 2", "mnuSSFut", 3},           {115, "Varelux 3", "mnuSSFut", 4},
    {116, "Varelux 4", "mnuSSFut", 5},           {117, "Varelux X", "mnuSSFut", 6},
    {118, "Varelux Light", "mnuSSFut", 7},       {119, "Varelux Compra 1", "mnuSSFut", 9},
    {120, "Varelux Compra 2", "mnuSSFut", 10},   {121, "Varelux Compra 3", "mnuSSFut", 11},
    {122, "Varelux Compra 4", "mnuSSFut", 12},   {123, "Varelux Compra X", "mnuSSFut", 13},
    {124, "Varelux Compra N1", "mnuSSFut", 14},  {125, "Varelux Compra N2", "mnuSSFut", 15},
    {126, "Varelux Compra NX", "mnuSSFut", 16},  {127, "Varelux Compra XX", "mnuSSFut", 17},
    {128, "Varelux Dólar", "mnuSSFut", 19},      {129, "Varelux Dólar Sexta", "mnuSSFut", 20},
};
constexpr EntradaIndice kClassicos[] = {
    Estudo(15, "AcumulacaoEstatistica"), Estudo(16, "SuperAE"),
    Estudo(17, "SuperMMSSemanal"), Estudo(18, "SuperMMSDiario"),
    Estudo(19, "SuperMMSEstendida"), Estudo(20, "SuperAgulhadas"),
    Estudo(21, "SuperContagem"), Estudo(22, "SuperSinal"),
};
constexpr EntradaIndice kCandles[] = {
    Estudo(23, "Candle3em1"),
    Estudo(24, "BebeAbandonado"),
    Estudo(25, "Envolvente"),
    Estudo(26, "Piercing"),
    Estudo(27, "IlhaReversao"),
    Estudo(28, "Acumulacao3Candles"),
    Estudo(29, "AcumulacaoBebe"),
    Estudo(30, "CandlesMMS"),
};
constexpr EntradaIndice kIntraday[] = {Estudo(31, "SuperMMSIntraday")};
// Id 112 stands between 37 and 38. The place in the table sets where the entry appears in the
// text, while the id stays the one its command is found by.
constexpr EntradaIndice kAjudaSupersinais[] = {
    {32, "O que são ZavuzUvavaz OVU", kAjudaSS, 0},
    {33, "Ajuda - Super Trade", kAjudaSS, 2},
    {34, "Ajuda - Super Vira-Mão", kAjudaSS, 3},
    {35, "Ajuda - Super Swing-Trade", kAjudaSS, 4},
    {36, "Ajuda - Super Day-Trade", kAjudaSS, 5},
    {37, "Ajuda - Super Day-Trade Opções", kAjudaSS, 6},
    {112, "Ajuda - Direz Avara", kAjudaSS, 7},
    {38, "Ajuda - Acumulação Estatística", kAjudaSS, 11},
    {39, "Ajuda - Super Acumulação Estatística", kAjudaSS, 12},
    {40, "Ajuda - Super MMS Semanal", kAjudaSS, 13},
    {41, "Ajuda - Super MMS Diário", kAjudaSS, 14},
    {42, "Ajuda - Super MMS Estendida", kAjudaSS, 15},
    {43, "Ajuda - Super Agulhadas", kAjudaSS, 16},
    {44, "Ajuda - Super Contagem", kAjudaSS, 17},
    {45, "Ajuda - Super Sinal", kAjudaSS, 18},
    {46, "Ajuda - Candlesticks Geral", kAjudaSS, 20},
    {47, "Ajuda - 3 Candlesticks", kAjudaSS, 22},
    {48, "Ajuda - Bebê Abandonado", kAjudaSS, 23},
    {49, "Ajuda - Envolvente (Engulfing)", kAjudaSS, 24},
    {50, "Ajuda - Piercing Line / Nuvem Negra", kAjudaSS, 25},
    {51, "Ajuda - Ilha de Reversão", kAjudaSS, 26},
    {52, "Ajuda - Acumulação Estatística + 3 Candlesticks", kAjudaSS, 27},
    // The entry's own spelling ("Acumulaçao") is what users have searched by.
    {53, "Ajuda - Acumulaçao Estatística + Bebê Abandonado", kAjudaSS, 28},
    {54, "Ajuda - 3 Candlesticks + Super MMS Diário", kAjudaSS, 29},
    {55, "Ajuda - Super MMS Intraday", kAjudaSS, 33},
};
constexpr EntradaIndice kOsciladores[] = {
    Estudo(56, "EstocasticoLento"),
    Estudo(57, "EstocasticoRapido"),
    Estudo(58, "IFR"),
    Estudo(59, "Momento"),
    Estudo(60, "OBV"),
    {61, "Estudo do Índice P/L (Preço por Lucro)", "mnuOsc", 6},
    Estudo(62, "OscDidi"),
    Estudo(63, "ForcaElder"),
    Estudo(64, "CCI"),
};
constexpr EntradaIndice kAjudaOsciladores[] = {
    {65, "Ajuda - Estocástico Lento", "mnuAjudaOsc", 0},
    {66, "Ajuda - Estocástico Rápido", "mnuAjudaOsc", 1},
    {67, "Ajuda - Índice de Força Relativa - IFR", "mnuAjudaOsc", 2},
    {68, "Ajuda - Momento", "mnuAjudaOsc", 3},
    {69, "Ajuda - OBV", "mnuAjudaOsc", 4},
    {70, "Ajuda - Índice P/L", "mnuAjudaOsc", 6},
    {71, "Ajuda - Oscilador Didi", "mnuAjudaOsc", 7},
    {72, "Ajuda - Índice de Força (Elder)", "mnuAjudaOsc", 8},
    {73, "Ajuda - Commodity Channel Index (CCI)", "mnuAjudaOsc", 9},
};
constexpr EntradaIndice kRastreadores[] = {
    Estudo(74, "Bollinger"),
    Estudo(75, "AgulhadasDidi"),
    {76, "Didi Index (Agulhadas) Exponencial", "mnuDidi", 1},
    Estudo(77, "MACD"),
    Estudo(78, "HistogramaMACD"),
    Estudo(79, "DMI"),
    Estudo(80, "Trix"),
};
constexpr EntradaIndice kAjudaRastreadores[] = {
    {81, "Ajuda - Bandas de Bollinger", "mnuAjudaRT", 0}, {82, "Ajuda - Didi Index", "mnuAjudaRT", 1},
    {83, "Ajuda - MACD", "mnuAjudaRT", 3},                {84, "Ajuda - DMI", "mnuAjudaRT", 5},
    {85, "Ajuda - Trix", "mnuAjudaRT", 6},
};
constexpr EntradaIndice kEnvelopes[] = {
    {86, "Envelope com Médias Móveis Exponenciais", "mnuEnvMM", 0},
    {87, "Envelope com Médias Móveis Simples", "mnuEnvMM", 1},
};
// Here the id jumps while the index runs on: "MME 4" is id 91 at index 4 and "MME 5" is id 130 at
// index 5. Neither can be computed from the other.
constexpr EntradaIndice kMME[] = {
    {88, "MME 1", "mnuME", 1},  {89, "MME 2", "mnuME", 2},  {90, "MME 3", "mnuME", 3},
    {91, "MME 4", "mnuME", 4},  {130, "MME 5", "mnuME", 5}, {131, "MME 6", "mnuME", 6},
    {132, "MME 7", "mnuME", 7}, {133, "MME 8", "mnuME", 8}, {134, "MME 9", "mnuME", 9},
    {135, "MME 10", "mnuME", 10},
};
constexpr EntradaIndice kMMS[] = {
    {92, "MMS 1", "mnuMA", 1},  {93, "MMS 2", "mnuMA", 2},  {94, "MMS 3", "mnuMA", 3},
    {95, "MMS 4", "mnuMA", 4},  {136, "MMS 5", "mnuMA", 5}, {137, "MMS 6", "mnuMA", 6},
    {138, "MMS 7", "mnuMA", 7}, {139, "MMS 8", "mnuMA", 8}, {140, "MMS 9", "mnuMA", 9},
    {141, "MMS 10", "mnuMA", 10},
};
// A table of its own although its path equals that of kPrincipais: the text follows the order of
// kTrechos, and these two entries come after the moving averages.
constexpr EntradaIndice kVolumeAlarme[] = {
    Estudo(96, "MMVol"),
    {97, "Alarme de Médias Móveis e Preço", "mnuAlarmeMM", -1},
};
constexpr EntradaIndice kAjudaEstudos[] = {
    {98, "Ajuda - Auto Análise", "mnuAjudaEst", 0},
    {99, "Ajuda - Comparativo", "mnuAjudaEst", 2},
    {100, "Ajuda - Linha de Tendência", "mnuAjudaEst", 3},
    {101, "Ajuda - Canais", "mnuAjudaEst", 4},
    {102, "Ajuda - GAP", "mnuAjudaEst", 5},
    {103, "Ajuda - Topos e Fundos", "mnuAjudaEst", 6},
    {104, "Ajuda - Ponto de Pivot", "mnuAjudaEst", 7},
    {105, "Ajuda - Parabólico SAR", "mnuAjudaEst", 8},
    {106, "Ajuda - HiLo Activator", "mnuAjudaEst", 9},
    {107, "Ajuda - Estudos Personalizados", "mnuAjudaEst", 14},
    {108, "Ajuda - Envelopes", "mnuAjudaEst", 16},
    {109, "Ajuda - Médias Móveis", "mnuAjudaEst", 17},
    {110, "Ajuda - Alarme de Médias Móveis e Preços", "mnuAjudaEst", 21},
};

// In the order of the index text.
constexpr TrechoIndice kTrechos[] = {
    {kEstudos, kPrincipais},
    {"menu Estudos > Supersinais > ZUZ", kZUZ},
    {"menu Estudos > Supersinais > ZUZ > Contratos", kContratos},
    {"menu Estudos > Supersinais > Clássicos", kClassicos},
    {"menu Estudos > Supersinais > Candlesticks", kCandles},
    {"menu Estudos > Supersinais > Intraday", kIntraday},
    {"menu Estudos > Supersinais > Ajuda", kAjudaSupersinais},
    {"menu Estudos > Osciladores", kOsciladores},
    {"menu Estudos > Osciladores > Ajuda", kAjudaOsciladores},
    {"menu Estudos > Rastreadores de Tendência", kRastreadores},
    {"menu Estudos > Rastreadores de Tendência > Ajuda", kAjudaRastreadores},
    {"menu Estudos > Envelopes", kEnvelopes},
    {"menu Estudos > Média Móvel Exponencial", kMME},
    {"menu Estudos > Média Móvel Simples", kMMS},
    {kEstudos, kVolumeAlarme},
    {"menu Estudos > Ajuda", kAjudaEstudos},
};

// Two bytes in UTF-8, so it is kept as a string and not as a char. Neither this sign nor '|' may
// occur in a name or a path, since they are what separates the fields and the entries.
constexpr std::string_view kFimEntrada = "\xC2\xA3";  // £

// Where a composite study's caption sits in the composite menus.
template <size_t N>
bool PoeNoMenu(const std::array<std::string_view, N>& legendas, std::string_view item, std::string_view legenda,
               EntradaIndice& e) {
  // The caption must match in full, a leading ". " included. Without a match `e` is left
  // untouched, so the caller can try the next menu with the same entry.
  for (size_t i = 0; i < N; ++i)
    if (legendas[i] == legenda) {
      e.item = item;
      e.indice = static_cast<int>(i);
      return true;
    }
  return false;
}

// An entry as the index shows it: its text, and the menu item it runs.
struct EntradaCompleta {
  // An owned copy, because the caption shown can differ from the one in the study's row.
  std::string nome;
  EntradaIndice entrada;
};

// The entry with its study's caption and menu item: a pane study's first
// item as its row names it, a price-pane study's item, both with the row's
// caption without its access key; a composite study's caption (the index
// shows it without the leading ". ") in the composite menus.
EntradaCompleta Completa(EntradaIndice e) {
  // An entry written out in full has no study and goes back as it is. An id that yields no row
  // takes the same way out, with an empty name, an empty item and index -1.
  const DescricaoEstudo* d = e.estudo.empty() ? nullptr : EstudoDoId(e.estudo);
  if (!d) return {std::string(e.nome), e};
  if (d->composto) {
    // The second menu is searched only when the first does not have the caption, so a caption
    // present in both would run the item of mnuSS. The search uses the row's whole name; the
    // prefix is cut only from the text returned below.
    if (!PoeNoMenu(LegendasSS(), "mnuSS", d->nome, e)) PoeNoMenu(LegendasSSFut(), "mnuSSFut", d->nome, e);
    return {std::string(d->nome.starts_with(". ") ? d->nome.substr(2) : d->nome), e};
  }
  // The row keeps item and index together in one text; SeparaItemMenu takes them apart into the
  // two fields a command needs.
  const ItemMenuEstudo item = SeparaItemMenu(d->DoPainel() ? d->menus[0] : d->itemPreco);
  e.item = item.nome;
  e.indice = item.indice;
  // A row without a caption is shown by its name. The access-key marks are then removed from the
  // copy: a caption "Tri&x" would be listed as "Trix".
  std::string nome(d->legenda.empty() ? d->nome : d->legenda);
  std::erase(nome, '&');
  return {nome, e};
}

}  // namespace

// Puts the text together anew on each call, table by table in the order of kTrechos. The fifth
// entry of the first table, for example, becomes "GAP|menu Estudos|5£". The menu item and index
// are not part of the text; ComandoDoIdBusca finds them again from the id.
std::string MontaIndiceFuncoes() {
  std::string indice;
  for (const TrechoIndice& t : kTrechos)
    for (const EntradaIndice& entrada : t.entradas) {
      const EntradaCompleta e = Completa(entrada);
      indice += e.nome;
      indice += '|';
      indice += t.caminho;
      indice += '|';
      indice += std::to_string(e.entrada.id);
      indice += kFimEntrada;
    }
  return indice;
}

// Custom ids are split by arithmetic alone, without a table; fixed ids are searched for in the
// tables. The custom range has to be handled first, as no table holds an id from 300 up.
std::optional<ComandoBusca> ComandoDoIdBusca(long id) {
  if (id >= 300) {
    // Ordered by group from 3 to 9, so that the group less 3 is the position in this list.
    static constexpr std::string_view kArrays[] = {"mnuEstPers3", "mnuEstPers4", "mnuEstPers5", "mnuEstPers6",
                                                   "mnuEstPers7", "mnuEstPers8", "mnuEstPers9"};
    // The hundreds give the group and the rest the index: 412 is group 4, kArrays[1], so
    // mnuEstPers4 index 12. From 900 on the group stays 9 and the index may pass 99: 1015 gives
    // mnuEstPers9 index 115. Without that limit, 1015 would be group 10 and read past the end of
    // the list.
    const long grupo = id >= 900 ? 9 : id / 100;
    return ComandoBusca{kArrays[grupo - 3], static_cast<int>(id - grupo * 100)};
  }
  for (const TrechoIndice& t : kTrechos)
    for (const EntradaIndice& e : t.entradas)
      if (e.id == id) {
        // Completed only once the id is found, so a lookup reads the table of studies for one
        // entry at most. Without this step an entry made by Estudo() would return an empty item.
        const EntradaIndice c = Completa(e).entrada;
        return ComandoBusca{c.item, c.indice};
      }
  return std::nullopt;
}

}  // namespace qv
