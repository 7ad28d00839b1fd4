#include "menus/tabela_ferramentas.h"

#include <algorithm>

namespace qv {

namespace {

// The field separator of the default text: the non-breaking space.
#define NB "\xC2\xA0"
const char* const kTextoPadrao =
    "1" NB "cart" NB "Minha Carteira" NB "15" NB "1|"
    "2" NB "grafcart" NB "Gráfico da Minha Carteira" NB "28" NB "0|"
    "3" NB "aplic" NB "Aplicar Black-Scholes (Opções)" NB "29" NB "0|"
    "4" NB "Separator" NB "Separator" NB "0" NB "1|"
    "5" NB "strat" NB "Aplicar Estratégia (Compra-Venda)" NB "25" NB "1|"
    "6" NB "Separator" NB "Separator" NB "0" NB "1|"
    "7" NB "atual" NB "Atualizar Dados" NB "30" NB "0|"
    "8" NB "novaj" NB "Nova Janela de Gráfico" NB "31" NB "0|"
    "9" NB "abrirarq" NB "Abrir Pasta Arquivos" NB "32" NB "0|"
    "10" NB "ultcot" NB "Últimas Cotações" NB "33" NB "0|"
    "11" NB "expexcel" NB "Exportar Cotações para o Excel" NB "34" NB "0|"
    "12" NB "expimag" NB "Exportar Gráfico como Imagem" NB "35" NB "0|"
    "13" NB "expword" NB "Exportar Gráfico como documento Word" NB "36" NB "0|"
    "14" NB "abrir" NB "Abrir Layout" NB "1" NB "1|"
    "15" NB "salvar" NB "Salvar Layout" NB "2" NB "1|"
    "16" NB "imprimir" NB "Imprimir Gráfico" NB "3" NB "1|"
    "17" NB "Separator" NB "Separator" NB "0" NB "1|"
    "18" NB "ticker" NB "Ticker de Cotações" NB "14" NB "1|"
    "19" NB "news" NB "Agências de Notícias" NB "13" NB "1|"
    "20" NB "Separator" NB "Separator" NB "0" NB "1|"
    "21" NB "mais" NB "Zoom Mais" NB "4" NB "1|"
    "22" NB "menos" NB "Zoom Menos" NB "5" NB "1|"
    "23" NB "Separator" NB "Separator" NB "0" NB "1|"
    "24" NB "dolar" NB "Alternar R$ / US$" NB "12" NB "1|"
    "25" NB "ibov" NB "Ativos dos Índices (iB) e Layouts" NB "16" NB "1|"
    "26" NB "Separator" NB "Separator" NB "0" NB "1|"
    "27" NB "esquerda" NB "Mover para Esquerda" NB "6" NB "1|"
    "28" NB "direita" NB "Mover para Direita" NB "7" NB "1|"
    "29" NB "acima" NB "Abrir Espaço Acima" NB "37" NB "0|"
    "30" NB "abaixo" NB "Abrir Espaço Abaixo" NB "38" NB "0|"
    "31" NB "Separator" NB "Separator" NB "0" NB "1|"
    "32" NB "resum" NB "Resumo da evolução do ativo" NB "39" NB "0|"
    "33" NB "texto" NB "Inserir Texto" NB "8" NB "1|"
    "34" NB "reta" NB "Linha de Tendência" NB "11" NB "1|"
    "35" NB "horizontal" NB "Linha Horizontal" NB "10" NB "1|"
    "36" NB "fibo" NB "Fibonacci" NB "9" NB "1|"
    "37" NB "espelcima" NB "Espelho para Cima" NB "40" NB "0|"
    "38" NB "espelbaixo" NB "Espelho para Baixo" NB "41" NB "0|"
    "39" NB "modif" NB "Modificar" NB "42" NB "0|"
    "40" NB "apagult" NB "Apagar Último" NB "43" NB "0|"
    "41" NB "apagtudo" NB "Apagar Tudo" NB "44" NB "0|"
    "42" NB "Separator" NB "Separator" NB "0" NB "1|"
    "43" NB "boll" NB "Bandas de Bollinger" NB "17" NB "1|"
    "44" NB "histo" NB "Histograma MACD" NB "18" NB "1|"
    "45" NB "macd" NB "MACD" NB "19" NB "1|"
    "46" NB "ifr" NB "Índice de Força Relativa - IFR" NB "20" NB "1|"
    "47" NB "obv" NB "On Balance Volume - OBV" NB "21" NB "1|"
    "48" NB "elento" NB "Estocástico Lento" NB "45" NB "0|"
    "49" NB "efast" NB "Estocástico Rápido" NB "46" NB "0|"
    "50" NB "momen" NB "Momento" NB "47" NB "0|"
    "51" NB "ielder" NB "Índice de Força (Elder)" NB "48" NB "0|"
    "52" NB "didi" NB "Didi Index" NB "49" NB "0|"
    "53" NB "dmi" NB "Movimento Direcional - DMI" NB "50" NB "0|"
    "54" NB "trix" NB "Trix" NB "51" NB "0|"
    "55" NB "Separator" NB "Separator" NB "0" NB "1|"
    "56" NB "comp" NB "Gráfico Comparativo" NB "22" NB "1|"
    "57" NB "canal" NB "Canais de Tendência" NB "23" NB "1|"
    "58" NB "gap" NB "Identificar GAPs" NB "24" NB "1|"
    "59" NB "Separator" NB "Separator" NB "0" NB "0|"
    "60" NB "mme1" NB "MME 1 (Verde)" NB "52" NB "0|"
    "61" NB "mme2" NB "MME 2 (Cinza)" NB "53" NB "0|"
    "62" NB "mme3" NB "MME 3 (Magenta)" NB "54" NB "0|"
    "63" NB "mme4" NB "MME 4 (Azul Claro)" NB "55" NB "0|"
    "64" NB "mms1" NB "MMS 1 (Azul)" NB "56" NB "0|"
    "65" NB "mms2" NB "MMS 2 (Vermelha)" NB "57" NB "0|"
    "66" NB "mms3" NB "MMS 3 (Preta)" NB "58" NB "0|"
    "67" NB "mms4" NB "MMS 4 (Laranja)" NB "59" NB "0|"
    "68" NB "mmvol" NB "Média Móvel Simples para Volume" NB "61" NB "0|"
    "69" NB "didiosc" NB "Oscilador Didi" NB "62" NB "0|"
    "70" NB "Separator" NB "Separator" NB "0" NB "1|"
    "71" NB "f11" NB "Ver Lista com Todos os Ativos" NB "27" NB "1|"
    "72" NB "f1" NB "Ajuda - Comandos Gerais" NB "26" NB "1|"
    "73" NB "sair" NB "Sair" NB "60" NB "0|";
#undef NB
constexpr std::string_view kSepCampo = "\xC2\xA0";

constexpr std::string_view kCriaTabela =
    "CREATE TABLE tblTBR (tOrdem Integer,tKey Varchar(50),tTipText Varchar(50),tImage Integer,tAtivo Integer)";

int Numero(std::string_view t) {
  int n = 0;
  bool negativo = !t.empty() && t.front() == '-';
  for (char c : t.substr(negativo ? 1 : 0)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return negativo ? -n : n;
}

// Inserts the default rows; with paraNaFalha the filling ends at the first
// refused row (the rows inserted so far stay), otherwise a refused row is
// skipped.
void InsereBarraPadrao(BancoDados& banco, bool paraNaFalha) {
  for (const BotaoFerr& b : LeRegistrosBarra(TextoBarraPadrao())) {
    const bool ok = banco.Executa("Insert Into tblTBR(tOrdem,tKey,tTipText,tImage,tAtivo) Values(?,?,?,?,?)",
                                  {b.ordem, b.chave, b.dica, b.imagem, b.ativo ? 1 : 0});
    if (!ok && paraNaFalha) return;
  }
}

}  // namespace

const std::string& TextoBarraPadrao() {
  static const std::string texto = kTextoPadrao;
  return texto;
}

std::vector<BotaoFerr> LeRegistrosBarra(std::string_view texto) {
  std::vector<BotaoFerr> r;
  for (size_t fim; (fim = texto.find('|')) != std::string_view::npos; texto.remove_prefix(fim + 1)) {
    std::string_view registro = texto.substr(0, fim);
    std::vector<std::string_view> campos;
    for (size_t p; (p = registro.find(kSepCampo)) != std::string_view::npos && campos.size() < 4;
         registro.remove_prefix(p + kSepCampo.size()))
      campos.push_back(registro.substr(0, p));
    campos.push_back(registro);
    if (campos.size() != 5) continue;
    r.push_back({Numero(campos[0]), std::string(campos[1]), std::string(campos[2]), Numero(campos[3]),
                 Numero(campos[4]) != 0});
  }
  return r;
}

bool CriaTabelaFerr(BancoDados& banco) {
  banco.ExecutaIgnorandoErro(kCriaTabela);
  const Resultado r = banco.Consulta("Select * From tblTBR Limit 1");
  if (!r.ok) return false;
  if (r.Vazio()) InsereBarraPadrao(banco, false);
  return true;
}

bool RecarregaTabelaFerr(BancoDados& banco) {
  banco.ExecutaIgnorandoErro("DROP TABLE tblTBR");
  banco.ExecutaIgnorandoErro(kCriaTabela);
  const Resultado r = banco.Consulta("Select * From tblTBR Limit 1");
  if (!r.ok) return false;
  if (r.Vazio()) InsereBarraPadrao(banco, true);
  return true;
}

std::vector<BotaoFerr> LeTabelaFerr(BancoDados& banco) {
  std::vector<BotaoFerr> r;
  banco.ParaCadaLinha("Select tOrdem,tKey,tTipText,tImage,tAtivo From tblTBR Order By tOrdem", {},
                      [&](const Linha& l) {
                        r.push_back({static_cast<int>(l[0].Inteiro()), l[1].Texto(), l[2].Texto(),
                                     static_cast<int>(l[3].Inteiro()), l[4].Inteiro() != 0});
                        return true;
                      });
  return r;
}

bool MoveLinhaFerr(BancoDados& banco, int ordem, int d) {
  if (d != -1 && d != 1) return false;
  const Resultado r = banco.Consulta("Select tOrdem,tKey From tblTBR Where tOrdem In (?,?)", {ordem, ordem + d});
  if (!r.ok || r.Tamanho() != 2) return false;
  const std::string chave = r[0][0].Inteiro() == ordem ? r[0].Texto("tKey") : r[1].Texto("tKey");
  const std::string vizinha = r[0][0].Inteiro() == ordem ? r[1].Texto("tKey") : r[0].Texto("tKey");
  // Two separators side by side change nothing when swapped.
  if (chave == vizinha) return false;
  Transacao t(banco);
  if (!t.Iniciada()) return false;
  if (!banco.Executa("Update tblTBR Set tOrdem=? Where tOrdem=? And tKey=?", {ordem + d, ordem, chave})) return false;
  if (!banco.Executa("Update tblTBR Set tOrdem=? Where tOrdem=? And tKey=?", {ordem, ordem + d, vizinha})) return false;
  return t.Confirma();
}

bool DefineAtivoFerr(BancoDados& banco, int ordem, bool ativo) {
  return banco.Executa("Update tblTBR Set tAtivo=? Where tOrdem=?", {ativo ? 1 : 0, ordem}) && banco.Alteradas() > 0;
}

int OrdemDaChave(BancoDados& banco, std::string_view chave) {
  return static_cast<int>(
      banco.ConsultaValor("Select tOrdem From tblTBR Where tKey=? Limit 1", {chave}).Inteiro());
}

}  // namespace qv
