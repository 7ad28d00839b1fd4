// The robot manager's layout files: whole set-ups written and read back,
// files refused at their first bad spot, a file made by hand in the
// format's own terms read back, and the reset and the opening on the
// manager's state.
#include "robos/layout_vx.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/base64.h"
#include "platform/codec_ansi.h"

namespace qv::teste_layout_vx {
namespace {

// Two bytes in UTF-8 but a single byte (A0) in Windows-1252. The helpers below step over it with
// kNb.size(), so their offsets count UTF-8 bytes.
const std::string kNb = "\xC2\xA0";  // the separator, U+00A0

// The six signals as the panel lists them, with their code in a name.
const char* const kSinais[6][2] = {{"VX 1", "VX1"}, {"VX 2", "VX2"}, {"VX 3", "VX3"},
                                   {"VX 4", "VX4"}, {"VX X", "VXX"}, {"VX Light", "VXL"}};

// A configured robot as the panel leaves it: its name built as the
// window names robots (code, mode, 16h42, entry adjustment, F and the
// adjusted stop gain or G and the stop gain, "Nenhum" as "-").
RoboLayoutVX Robo(int sinal, bool personalizado, bool ate16h, const std::string& ajusteE, const std::string& sg,
                  const std::string& sgf, const std::string& contrato, const std::string& qtde,
                  const std::string& grupo) {
  // Exit adjustment, exit timer with its adjustment and limit, the two flags and rStatus are not
  // set here. They keep the struct's defaults until a caller sets them.
  RoboLayoutVX r;
  r.visivel = true;
  r.rEstudo = kSinais[sinal][0];
  // For example, Robo(1, false, true, "10", "350", "Nenhum", "IND", "10", "B") gives "VX2" + "N" +
  // "16A" + "10" + "G350", so "VX2N16A10G350". With sgf "165" the tail is "F165" and the stop gain
  // does not show in the name; with both "Nenhum" it is "G-".
  std::string nome = std::string(kSinais[sinal][1]) + (personalizado ? "P" : "N") + (ate16h ? "16A" : "12A") + ajusteE;
  nome += sgf != "Nenhum" ? "F" + sgf : "G" + (sg == "Nenhum" ? std::string("-") : sg);
  // The reader refuses a shown robot whose two names differ, or whose signal, contract, quantity
  // caption or group letter disagree. All of them are therefore built here from the same
  // arguments; change one and its partner must follow.
  r.lNome = r.rNome = nome;
  r.rAjusteE = ajusteE;
  r.rSG = sg;
  r.rSGf = sgf;
  r.rSL = personalizado ? "705" : "1000";
  r.rPapel = contrato + "Z26";
  r.rQtde = qtde;
  // The contract's first letter and the quantity, "I10" for 10 IND. A test that changes rQtde on a
  // finished robot has to change this too, or the robot is refused for its At.Qt.
  r.lAtQt = contrato.substr(0, 1) + qtde;
  r.rSF = grupo;
  r.l2N = grupo == "Nenhum" ? "-" : grupo;
  r.r16h = ate16h ? "Sim" : "Não";
  return r;
}

// Sixty robots over every signal, both contracts, both modes, both 16h42
// choices, with and without the adjusted stop gain, every exit timer, the
// exit adjustment as points and "Pré-Envio", both flags; ten groups.
LayoutVX Completo() {
  // The choices run on different remainders of i so that they mix from row to row. Robot 1, for
  // one, comes out as "VX 2", native, up to 16h42, entry adjustment 5, stop gain 350 adjusted to
  // 135, 10 IND, group B: "VX2N16A5F135".
  LayoutVX l;
  const char* timers[] = {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "15", "30", "60"};
  const char* sgs[] = {"Nenhum", "195", "350", "700", "1100"};
  const char* sgfs[] = {"Nenhum", "135", "165", "235", "255"};
  for (int i = 0; i < kRobosVX; ++i) {
    // Odd rows are IND, and for odd i the formula 5 * (1 + i % 4) gives 10 or 20, which keeps to
    // the lot of 5 the reader asks of IND. WIN rows take 1 to 7.
    const bool ind = i % 2 == 1;
    const bool personalizado = i % 3 == 0;
    // Entry adjustments stay on the step of 5: 0 to 50, and -10 on the rows divisible by 9. The
    // stop gain index starts at 1, so no robot gets "Nenhum" there. Rows divisible by 5 need this:
    // they have "Pré-Envio" as exit adjustment and no adjusted stop gain, and the reader refuses
    // "Pré-Envio" without a stop gain.
    RoboLayoutVX r = Robo(i % 6, personalizado, i % 4 < 2, personalizado && i % 9 == 0 ? "-10" : std::to_string(5 * (i % 11)),
                          sgs[1 + i % 4], sgfs[i % 5], ind ? "IND" : "WIN", ind ? std::to_string(5 * (1 + i % 4)) : std::to_string(1 + i % 7),
                          i % 4 == 3 ? "Nenhum" : std::string(1, static_cast<char>('A' + i % 10)));
    // One flag follows i and the other i / 2, so four rows in a row cover the four combinations.
    r.rZerar = i % 2;
    r.rIgnoraE = (i / 2) % 2;
    r.rAjusteS = i % 5 == 0 ? "Pré-Envio" : std::to_string(5 * (i % 21));
    r.rTimer = timers[i % 14];
    // An adjustment of 5, 10 or 15 goes only with a timer; rows whose timer is empty (0, 14, 28,
    // 42, 56) leave it empty.
    r.rAjusteT = r.rTimer.empty() ? "" : std::to_string(5 + 5 * (i % 3));
    r.rLimiteTimerS = i % 7 == 0 ? "" : std::to_string(100 + i);
    r.rStatus = i % 8 == 0 ? "Ativo" : "";
    l.robos[i] = r;
  }
  // Limits differ from group to group, so values read into the wrong group would show: A has -500
  // and 800, J has -1400 and 1250.
  for (int j = 0; j < kGruposVX; ++j) {
    GrupoLayoutVX& g = l.grupos[j];
    g.visivel = true;
    g.l2Nome = std::string(1, static_cast<char>('A' + j));
    g.fLoss = g.l2Loss = std::to_string(-500 - 100 * j);
    g.fGain = g.l2Gain = std::to_string(800 + 50 * j);
  }
  l.chkEscudo = true;
  l.txtEscudo = "2.500";
  l.cboEscudo = "95%";
  l.chkEscudoM = true;
  l.optStats = 2;
  l.tagTimerEnt = "1";
  l.cboTimerEnt = 120;
  l.txtAjusteTimerEnt = "15";
  return l;
}

// Rows the user added and never configured, rows deleted whose hidden
// values stay, groups deleted, nothing chosen in the entry timer.
LayoutVX Misturado() {
  LayoutVX l;
  l.robos[0] = Robo(4, false, true, "0", "350", "Nenhum", "WIN", "3", "B");
  // Shown, but with no name, signal or contract. The agreement checks between a robot's fields
  // must let such a row through, or a layout saved halfway through its set-up would not open.
  l.robos[1].visivel = true;
  l.robos[1].lAtQt = "2";
  l.robos[5] = Robo(5, true, false, "-25", "1100", "255", "IND", "10", "Nenhum");
  l.robos[5].visivel = false;  // deleted: its values stay hidden
  // The last row the format holds, so a loop that stops one short loses it.
  l.robos[59] = Robo(0, false, true, "50", "195", "Nenhum", "WIN", "10000", "J");
  l.grupos[1].visivel = true;
  l.grupos[1].l2Nome = "B";
  l.grupos[1].l2Loss = l.grupos[1].fLoss = "-1500";
  l.grupos[1].l2Gain = l.grupos[1].fGain = "2000";
  // The reader checks a group's letter against its position, so the ten groups get theirs here
  // whether shown or hidden.
  for (int j = 0; j < kGruposVX; ++j) l.grupos[j].l2Nome = std::string(1, static_cast<char>('A' + j));
  // Robot 59 still names group J, which is hidden here. The file must open all the same: the
  // reader does not ask that a robot's group be shown.
  l.grupos[9].visivel = false;
  l.grupos[9].fLoss = "0";
  l.optStats = 1;
  // -1 is the list position when nothing is chosen; it has to survive the file as a negative
  // number.
  l.cboTimerEnt = -1;
  l.txtAjusteTimerEnt = "abc";  // typed, the timer never switched on
  return l;
}

// The base for cases that need only one or two robots: no robot configured, ten lettered groups
// with limits of "0". The reset test also compares its robots and groups with a reset manager's,
// so a value changed here changes what that test demands.
LayoutVX Vazio() {
  LayoutVX l;
  for (int j = 0; j < kGruposVX; ++j) {
    l.grupos[j].l2Nome = std::string(1, static_cast<char>('A' + j));
    l.grupos[j].l2Loss = l.grupos[j].l2Gain = l.grupos[j].fLoss = l.grupos[j].fGain = "0";
  }
  return l;
}

TEST(LayoutArquivoVX, UmLayoutEscritoVoltaIgualAoSerLido) {
  const struct {
    const char* nome;
    LayoutVX layout;
  } casos[] = {{"sessenta robôs e dez grupos", Completo()}, {"linhas e grupos misturados", Misturado()},
               {"layout zerado", Vazio()}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const LeituraLayoutVX lido = LeArquivoLayoutVX(ArquivoLayoutVX(c.layout));
    // ASSERT leaves the test at once, which matters because the next line dereferences the layout.
    // The message is the reader's own error.
    ASSERT_TRUE(lido.layout) << lido.erro;
    EXPECT_TRUE(*lido.layout == c.layout);
    // Field by field, so a difference says where it is.
    for (int i = 0; i < kRobosVX; ++i) EXPECT_TRUE(lido.layout->robos[i] == c.layout.robos[i]) << "robô " << i;
    for (int j = 0; j < kGruposVX; ++j) EXPECT_TRUE(lido.layout->grupos[j] == c.layout.grupos[j]) << "grupo " << j;
  }
}

// The file as the format describes it, made here token by token.
std::string TextoAMao(const LayoutVX& l) {
  // These keys pair by position with the array valores below. Reordering one without the other
  // would write values under the wrong keys. With the two lAtQt tokens they make 21 tokens per
  // robot.
  const char* robo[] = {"lNome", "l2N", "rEstudo", "rNome", "rAjusteE", "rZerar", "rIgnoraE", "rAjusteS", "rAjusteT",
                        "rTimer", "rLimiteTimerS", "rPapel", "rQtde", "rSG", "rSGf", "rSL", "rSF", "r16h", "rStatus"};
  // The text opens with one separator and tok closes each token with another, so two neighbours
  // share a single separator.
  std::string t = kNb;
  auto tok = [&](const std::string& chave, const std::string& valor) { t += chave + valor + kNb; };
  for (int i = 0; i < kRobosVX; ++i) {
    const RoboLayoutVX& r = l.robos[i];
    const std::string n = std::to_string(i);
    tok("lAtQt(" + n + ").Visible=", r.visivel ? "True" : "False");
    tok("lAtQt(" + n + ")=", r.lAtQt);
    const std::string valores[] = {r.lNome,    r.l2N,      r.rEstudo, r.rNome,  r.rAjusteE,
                                   std::to_string(r.rZerar), std::to_string(r.rIgnoraE), r.rAjusteS, r.rAjusteT,
                                   r.rTimer,   r.rLimiteTimerS, r.rPapel, r.rQtde, r.rSG,
                                   r.rSGf,     r.rSL,      r.rSF,     r.r16h,   r.rStatus};
    for (int k = 0; k < 19; ++k) tok(std::string(robo[k]) + "(" + n + ")=", valores[k]);
  }
  // Six tokens per group. The whole text has 60 * 21 + 10 * 6 + 8 = 1328 tokens, the count the
  // order test expects.
  for (int j = 0; j < kGruposVX; ++j) {
    const GrupoLayoutVX& g = l.grupos[j];
    const std::string n = std::to_string(j);
    tok("l2Nome(" + n + ").Visible=", g.visivel ? "True" : "False");
    tok("l2Nome(" + n + ")=", g.l2Nome);
    tok("l2Loss(" + n + ")=", g.l2Loss);
    tok("l2Gain(" + n + ")=", g.l2Gain);
    tok("fLoss(" + n + ")=", g.fLoss);
    tok("fGain(" + n + ")=", g.fGain);
  }
  tok("chkEscudo=", l.chkEscudo ? "1" : "0");
  tok("txtEscudo=", l.txtEscudo);
  tok("cboEscudo=", l.cboEscudo);
  tok("chkEscudoM=", l.chkEscudoM ? "1" : "0");
  tok("optStats=", std::to_string(l.optStats));
  tok("cmdTimerEnt.Tag=", l.tagTimerEnt);
  tok("cboTimerEnt.ListIndex=", std::to_string(l.cboTimerEnt));
  tok("txtAjusteTimerEnt=", l.txtAjusteTimerEnt);
  return t;
}

// Base64 of the Windows-1252 bytes with CR LF after every 64 characters,
// made here apart from the program's encoder.
std::string Base64AMao(const std::string& utf8) {
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string b = TextoParaAnsi(utf8);
  std::string s, fora;
  for (size_t k = 0; k < b.size(); k += 3) {
    // Three bytes packed into 24 bits, with zeros for those past the end. The casts matter: where
    // char is signed, a byte such as A0 would be negative and its sign bits would spill over the
    // others.
    const unsigned v = (static_cast<unsigned char>(b[k]) << 16) |
                       (k + 1 < b.size() ? static_cast<unsigned char>(b[k + 1]) << 8 : 0) |
                       (k + 2 < b.size() ? static_cast<unsigned char>(b[k + 2]) : 0);
    s += a[v >> 18];
    s += a[(v >> 12) & 63];
    // With one byte left in the last group the third and fourth characters are "="; with two left,
    // only the fourth is.
    s += k + 1 < b.size() ? a[(v >> 6) & 63] : '=';
    s += k + 2 < b.size() ? a[v & 63] : '=';
  }
  // CR LF follows full lines only. 132 characters give two closed lines and a last one of 4 left
  // open; exactly 128 end in CR LF.
  for (size_t k = 0; k < s.size(); k += 64) fora += s.substr(k, 64) + (k + 64 <= s.size() ? "\r\n" : "");
  return fora;
}

// A round trip alone would miss a mistake the writer and the reader share. Here the text and the
// Base64 wrapping are built without the writer, then compared in both directions.
TEST(LayoutArquivoVX, UmArquivoFeitoAMaoNoFormatoELidoEIgualAoEscrito) {
  const LayoutVX l = Completo();
  const std::string arquivo = Base64AMao(TextoAMao(l));
  const LeituraLayoutVX lido = LeArquivoLayoutVX(arquivo);
  ASSERT_TRUE(lido.layout) << lido.erro;
  EXPECT_TRUE(*lido.layout == l);
  // And the program writes exactly that file.
  EXPECT_EQ(ArquivoLayoutVX(l), arquivo);
}

TEST(LayoutArquivoVX, OTextoEscritoTemOsCamposNaOrdemDoFormato) {
  LayoutVX l = Completo();
  l.txtAjusteTimerEnt = "20";
  const std::string t = TextoLayoutVX(l);
  ASSERT_TRUE(t.starts_with(kNb));
  // This has to stop the test if it fails: without a closing separator the find below would return
  // npos, and npos + 2 wraps round to 1, so the loop would start over and never end.
  ASSERT_TRUE(t.ends_with(kNb));
  std::vector<std::string> tokens;
  for (size_t p = kNb.size(); p < t.size();) {
    const size_t f = t.find(kNb, p);
    tokens.push_back(t.substr(p, f - p));
    p = f + kNb.size();
  }
  ASSERT_EQ(tokens.size(), 1328u);
  EXPECT_EQ(tokens[0], "lAtQt(0).Visible=True");
  EXPECT_EQ(tokens[21], "lAtQt(1).Visible=True");
  // Past the 60 rows of 21 tokens comes the first group, at index 1260.
  EXPECT_EQ(tokens[60 * 21], "l2Nome(0).Visible=True");
  EXPECT_EQ(tokens[1327], "txtAjusteTimerEnt=20");
  // The file: lines of 64 characters, each closed by CR LF.
  const std::string f = ArquivoLayoutVX(l);
  // Each step is 64 characters plus the two of CR LF. The condition leaves out a shorter last
  // line, which has no CR LF to check.
  for (size_t p = 0; p + 66 <= f.size(); p += 66) EXPECT_EQ(f.substr(p + 64, 2), "\r\n") << p;
}

// A valid file's text with the token of one key replaced whole.
std::string Troca(std::string t, const std::string& chave, const std::string& token) {
  // Searching with the separator in front matches a key only at the start of a token. Callers pass
  // the key with its "=", so "l2Nome(2)=" does not stop at "l2Nome(2).Visible=".
  const size_t p = t.find(kNb + chave);
  EXPECT_NE(p, std::string::npos) << chave;
  if (p == std::string::npos) return t;
  const size_t fim = t.find(kNb, p + kNb.size());
  // Only the text between the two separators goes, so the new token must bring its own key. That
  // also lets a case spoil the key itself, as "rSL(03)=705" does.
  t.replace(p + kNb.size(), fim - p - kNb.size(), token);
  return t;
}

// The same without that token.
std::string Tira(std::string t, const std::string& chave) {
  const size_t p = t.find(kNb + chave);
  EXPECT_NE(p, std::string::npos) << chave;
  // The length runs from the opening separator to the next one, which equals the token plus one
  // separator. Erasing from after the opening one thus takes the token and its closing separator,
  // and the neighbours stay properly divided.
  if (p != std::string::npos) t.erase(p + kNb.size(), t.find(kNb, p + kNb.size()) - p);
  return t;
}

TEST(LayoutArquivoVX, UmArquivoDanificadoERecusadoNoPrimeiroPontoRuim) {
  // Its last five bytes are "=15" and the two of the closing separator, so the case cut by five
  // ends in the middle of the last field. Tokens added at the end become number 1329.
  const std::string bom = TextoLayoutVX(Completo());
  const std::string arquivoBom = ArquivoLayoutVX(Completo());
  // Robot 7's quantity is the 15th token of its row: 7 * 21 + 15 = 162.
  const struct {
    const char* caso;
    std::string arquivo;
    // Only a part of the message, looked for with find. Where a change also breaks the agreement
    // between fields, as a quantity of 0 does with At.Qt, the text expected is still the field's
    // own.
    std::string esperado;
  } casos[] = {
      {"vazio", "", "vazio"},
      {"não Base64", arquivoBom.substr(0, 70) + "*" + arquivoBom.substr(70), "não está em Base64 (linha 2, coluna 5)"},
      {"Base64 cortado", arquivoBom.substr(0, arquivoBom.size() - 7), "truncado"},
      {"texto sem o separador no começo", CodificaBase64(bom.substr(2)), "não começa pelo separador"},
      {"texto cortado no meio de um campo", CodificaBase64(bom.substr(0, bom.size() - 5)), "truncado"},
      {"um campo a menos", CodificaBase64(Tira(bom, "rQtde(7)=")),
       "falta o campo rQtde(7)= (o layout tem 1327 de 1328 campos)"},
      {"chave desconhecida", CodificaBase64(bom + "lXYZ(0)=1" + kNb), "campo 1329 (lXYZ(0)=1): chave desconhecida"},
      {"sexagésimo primeiro robô", CodificaBase64(bom + "lAtQt(60).Visible=True" + kNb), "mais de 60 robôs"},
      {"décimo primeiro grupo", CodificaBase64(bom + "l2Nome(10).Visible=True" + kNb), "mais de 10 grupos"},
      {"campo repetido", CodificaBase64(bom + "optStats=1" + kNb), "campo 1329 (optStats=1): campo repetido"},
      {"índice com zero à esquerda", CodificaBase64(Troca(bom, "rSL(3)=", "rSL(03)=705")), "chave desconhecida"},
      {"campo sem igual", CodificaBase64(Troca(bom, "rSL(3)=", "rSL(3)705")), "sem \"=\""},
      {"nome com caminho", CodificaBase64(Troca(bom, "lNome(2)=", "lNome(2)=../../x")), "lNome(2)=../../x): nome de robô inválido"},
      {"nome com barra", CodificaBase64(Troca(bom, "rNome(2)=", "rNome(2)=VX3N16A10G700/a")), "nome de robô inválido"},
      {"caractere de controle", CodificaBase64(Troca(bom, "rLimiteTimerS(4)=", "rLimiteTimerS(4)=1\t")),
       "caractere de controle"},
      {"quantidade não numérica", CodificaBase64(Troca(bom, "rQtde(7)=", "rQtde(7)=abc")),
       "campo 162 (rQtde(7)=abc): a quantidade deve ser"},
      {"quantidade zero", CodificaBase64(Troca(bom, "rQtde(6)=", "rQtde(6)=0")), "rQtde(6)=0): a quantidade deve ser"},
      {"quantidade com zero à esquerda", CodificaBase64(Troca(bom, "rQtde(6)=", "rQtde(6)=07")), "a quantidade deve ser"},
      // The order guard's band: 5000 points either side of the quote, as
      // the panel's checks hold every distance in points.
      {"ajuste de entrada além da faixa", CodificaBase64(Troca(bom, "rAjusteE(1)=", "rAjusteE(1)=5005")),
       "rAjusteE(1)=5005): o ajuste de entrada deve ser um múltiplo de 5 de -5000 a +5000 pontos"},
      {"ajuste de entrada negativo além da faixa", CodificaBase64(Troca(bom, "rAjusteE(1)=", "rAjusteE(1)=-5005")),
       "rAjusteE(1)=-5005): o ajuste de entrada"},
      {"ajuste de saída negativo além da faixa", CodificaBase64(Troca(bom, "rAjusteS(1)=", "rAjusteS(1)=-5010")),
       "rAjusteS(1)=-5010): o ajuste de saída deve ser"},
      {"ajuste de saída além da faixa", CodificaBase64(Troca(bom, "rAjusteS(1)=", "rAjusteS(1)=5005")),
       "rAjusteS(1)=5005): o ajuste de saída deve ser"},
      {"Pré-Envio sem Stop Gain", CodificaBase64(Troca(Troca(bom, "rSG(5)=", "rSG(5)=Nenhum"), "rSGf(5)=", "rSGf(5)=Nenhum")),
       "rAjusteS(5)=Pré-Envio): o \"Pré-Envio\" pede um Stop Gain"},
      {"ajuste do timer de saída além da faixa", CodificaBase64(Troca(bom, "rAjusteT(1)=", "rAjusteT(1)=5005")),
       "rAjusteT(1)=5005): o ajuste do timer deve ser um múltiplo de 5 de +5 a +5000 pontos"},
      {"stop gain além da faixa", CodificaBase64(Troca(bom, "rSG(2)=", "rSG(2)=5001")),
       "rSG(2)=5001): esperado \"Nenhum\" ou um número inteiro de pontos de 1 a 5000"},
      {"stop loss em fração de ponto", CodificaBase64(Troca(bom, "rSL(2)=", "rSL(2)=705,5")), "rSL(2)=705,5)"},
      {"stop gain ajustado zero", CodificaBase64(Troca(bom, "rSGf(1)=", "rSGf(1)=0")), "rSGf(1)=0)"},
      {"limite do timer não numérico", CodificaBase64(Troca(bom, "rLimiteTimerS(1)=", "rLimiteTimerS(1)=abc")),
       "rLimiteTimerS(1)=abc): o limite do timer deve ser um número"},
      {"quantidade acima da que a ordem leva", CodificaBase64(Troca(bom, "rQtde(6)=", "rQtde(6)=2147483648")),
       "rQtde(6)=2147483648): a quantidade deve ser um número inteiro de 1 a 2147483647"},
      {"escudo negativo", CodificaBase64(Troca(bom, "txtEscudo=", "txtEscudo=-100")), "txtEscudo=-100): valor do Stop Escudo"},
      {"ajuste de entrada fora do passo de 5", CodificaBase64(Troca(bom, "rAjusteE(2)=", "rAjusteE(2)=12")),
       "múltiplo de 5"},
      {"timer de saída fora da lista", CodificaBase64(Troca(bom, "rTimer(0)=", "rTimer(0)=12")), "fora da lista"},
      {"Stats fora das três regras", CodificaBase64(Troca(bom, "optStats=", "optStats=7")), "optStats=7): esperado 0, 1 ou 2"},
      {"tempo do timer de entrada", CodificaBase64(Troca(bom, "cboTimerEnt.ListIndex=", "cboTimerEnt.ListIndex=200")),
       "fora da lista"},
      {"letra de grupo trocada", CodificaBase64(Troca(bom, "l2Nome(2)=", "l2Nome(2)=X")), "a letra do grupo não confere"},
      {"existência que não é verdade nem falso", CodificaBase64(Troca(bom, "lAtQt(9).Visible=", "lAtQt(9).Visible=Talvez")),
       "campo 190 (lAtQt(9).Visible=Talvez): esperado True ou False"},
      {"limite de grupo não numérico", CodificaBase64(Troca(bom, "fGain(4)=", "fGain(4)=x")), "valor inteiro em R$"},
      {"escudo fora da lista", CodificaBase64(Troca(bom, "cboEscudo=", "cboEscudo=97%")), "fora da lista"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const LeituraLayoutVX lido = LeArquivoLayoutVX(c.arquivo);
    EXPECT_FALSE(lido.layout);
    EXPECT_NE(lido.erro.find(c.esperado), std::string::npos) << lido.erro;
  }
}

TEST(LayoutArquivoVX, OTextoSoTemOQueOArquivoCarrega) {
  const std::string bom = TextoLayoutVX(Vazio());
  // The euro sign has its Windows-1252 byte; a byte that is no UTF-8 has none.
  EXPECT_TRUE(LeTextoLayoutVX(Troca(bom, "rStatus(0)=", "rStatus(0)=\u20AC")).layout);
  // FF can occur nowhere in UTF-8. The row belongs to no configured robot, so the characters are
  // checked in unused rows as well.
  const LeituraLayoutVX lido = LeTextoLayoutVX(Troca(bom, "rStatus(3)=", "rStatus(3)=\xFF"));
  EXPECT_FALSE(lido.layout);
  // rStatus closes a row of 21 tokens, so for robot 3 it is number 3 * 21 + 21 = 84.
  EXPECT_NE(lido.erro.find("campo 84 (rStatus(3)="), std::string::npos) << lido.erro;
  EXPECT_NE(lido.erro.find("fora da página de código"), std::string::npos) << lido.erro;
}

TEST(LayoutArquivoVX, UmRoboQueNaoFechaComSeuContratoERecusado) {
  // Each a robot shown with a name whose parts disagree: the engine would
  // take its contract, signal or group from the wrong part.
  const struct {
    const char* caso;
    // Spoils one thing at a time. The lot case sets rQtde and lAtQt together so that they still
    // agree and only the lot of 5 is broken.
    std::function<void(RoboLayoutVX&)> muda;
    const char* esperado;
  } casos[] = {
      {"IND fora do lote de 5", [](RoboLayoutVX& r) { r.rQtde = "7", r.lAtQt = "I7"; }, "lote padrão de 5"},
      {"At.Qt de outro contrato", [](RoboLayoutVX& r) { r.lAtQt = "W" + r.rQtde; }, "At.Qt"},
      {"sinal de outro nome", [](RoboLayoutVX& r) { r.rEstudo = "VX 4"; }, "rEstudo"},
      {"nomes diferentes", [](RoboLayoutVX& r) { r.rNome = "VX2N16A0G350"; }, "rNome"},
      {"grupo de outra letra", [](RoboLayoutVX& r) { r.l2N = "C"; }, "l2N"},
      {"sem contrato", [](RoboLayoutVX& r) { r.rPapel.clear(); }, "rPapel"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    LayoutVX l = Vazio();
    l.robos[3] = Robo(1, false, true, "10", "350", "Nenhum", "IND", "10", "B");
    // Proves that the robot opens before it is touched, so the refusal below can come only from
    // the change.
    ASSERT_TRUE(LeArquivoLayoutVX(ArquivoLayoutVX(l)).layout);
    c.muda(l.robos[3]);
    // The writer puts out the inconsistent robot as it is; the refusal belongs to the reading.
    const LeituraLayoutVX lido = LeArquivoLayoutVX(ArquivoLayoutVX(l));
    EXPECT_FALSE(lido.layout);
    // The message counts rows from 1, so robos[3] is row 4.
    EXPECT_NE(lido.erro.find("robô da linha 4"), std::string::npos) << lido.erro;
    EXPECT_NE(lido.erro.find(c.esperado), std::string::npos) << lido.erro;
  }
}

TEST(LayoutArquivoVX, OTimerDeEntradaLigadoPedeUmAjusteValido) {
  LayoutVX l = Vazio();
  l.tagTimerEnt = "1";
  l.cboTimerEnt = 5;
  // Two texts that are no number and two numbers off the step of 5. The "10" after the loop passes
  // with the rest unchanged.
  for (const char* ajuste : {"", "abc", "3", "7"}) {
    l.txtAjusteTimerEnt = ajuste;
    EXPECT_FALSE(LeArquivoLayoutVX(ArquivoLayoutVX(l)).layout) << ajuste;
  }
  l.txtAjusteTimerEnt = "10";
  EXPECT_TRUE(LeArquivoLayoutVX(ArquivoLayoutVX(l)).layout);
  // Switched off, the typed text is kept as it was.
  l.tagTimerEnt = "0";
  l.txtAjusteTimerEnt = "abc";
  EXPECT_TRUE(LeArquivoLayoutVX(ArquivoLayoutVX(l)).layout);
}

// A file saved on a day of a higher AjusteMax opens with its adjustments
// as saved, up to the edge of the order guard's band; quantities the
// click order carries open too, far above a few thousand contracts.
TEST(LayoutArquivoVX, OsAjustesEQuantidadesDoArquivoVaoAteAFaixaDaOrdem) {
  // The entry and exit adjustments are tried at both ends, -5000 and 5000. The timer's adjustment
  // has no negative side, as its range starts at +5. The last quantity is the largest a signed
  // 32-bit integer holds.
  const struct {
    const char* ajusteE;
    const char* ajusteS;
    const char* ajusteT;
    const char* qtde;
  } casos[] = {
      {"55", "110", "5", "1"},
      {"5000", "5000", "5000", "20000"},
      {"-5000", "-5000", "60", "2147483647"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ajusteE);
    LayoutVX l = Vazio();
    // Robo builds the name from the same entry adjustment, so the two agree in each case.
    l.robos[0] = Robo(0, true, true, c.ajusteE, "350", "Nenhum", "WIN", c.qtde, "Nenhum");
    l.robos[0].rAjusteS = c.ajusteS;
    l.robos[0].rTimer = "5";
    l.robos[0].rAjusteT = c.ajusteT;
    const LeituraLayoutVX lido = LeArquivoLayoutVX(ArquivoLayoutVX(l));
    ASSERT_TRUE(lido.layout) << lido.erro;
    EXPECT_EQ(lido.layout->robos[0], l.robos[0]);
  }
  // Without a timer its adjustment is not the panel's to check.
  LayoutVX l = Vazio();
  l.robos[0] = Robo(0, false, true, "10", "350", "Nenhum", "WIN", "1", "Nenhum");
  l.robos[0].rAjusteT = "3";
  EXPECT_TRUE(LeArquivoLayoutVX(ArquivoLayoutVX(l)).layout);
  // The same "3" is now refused, being no multiple of 5: choosing a timer is what brings the check
  // into force.
  l.robos[0].rTimer = "5";
  EXPECT_FALSE(LeArquivoLayoutVX(ArquivoLayoutVX(l)).layout);
}

TEST(LayoutEstadoVX, AbrirMostraOsRobosDesligadosComOContratoSemSerie) {
  EstadoGerenciadorVX e;
  // Starts from the opposite of the layout's value, so the "1" seen at the end can only have come
  // from the opening.
  e.tagTimerEnt = "0";
  LayoutVX l = Vazio();
  l.robos[0] = Robo(1, false, true, "10", "350", "Nenhum", "WIN", "5", "Nenhum");
  // Saved as active on purpose: the text is kept in rStatus, yet lStatus must come out "OFF", so
  // opening a file starts no robot.
  l.robos[0].rStatus = "Ativo";
  // Custom and with an adjusted stop gain at once, which settles the precedence of the colours: it
  // must come out yellow, not magenta.
  l.robos[2] = Robo(1, true, true, "10", "350", "165", "IND", "10", "A");
  l.robos[4] = Robo(0, true, false, "0", "700", "Nenhum", "WIN", "2", "Nenhum");
  l.grupos[0].visivel = true;
  l.tagTimerEnt = "1";
  l.cboTimerEnt = 30;
  l.txtAjusteTimerEnt = "10";
  l.optStats = 2;
  AplicaLayoutVX(e, l);
  EXPECT_EQ(e.lblON, kVXDesligado);
  EXPECT_TRUE(e.robos[0].emUso);
  EXPECT_FALSE(e.robos[1].emUso);
  EXPECT_EQ(e.robos[0].lStatus, "OFF");
  EXPECT_EQ(e.robos[0].rStatus, "Ativo");
  EXPECT_EQ(e.robos[0].rPapel, "WIN");
  EXPECT_EQ(e.robos[2].rPapel, "IND");
  // Names: native green, adjusted stop gain black on yellow, custom magenta.
  EXPECT_EQ(e.robos[0].nomeFundo, (CorVX{0, 128, 0}));
  EXPECT_EQ(e.robos[0].nomeTexto, (CorVX{255, 255, 255}));
  EXPECT_EQ(e.robos[2].nomeFundo, (CorVX{255, 255, 0}));
  EXPECT_EQ(e.robos[2].nomeTexto, (CorVX{0, 0, 0}));
  EXPECT_EQ(e.robos[4].nomeFundo, (CorVX{192, 0, 192}));
  // The summaries recounted: WIN 5 + 2, IND 10; the VX2 robots 5 + 10.
  EXPECT_EQ(e.win.Qtde, "7");
  EXPECT_EQ(e.win.Robos, "2");
  EXPECT_EQ(e.ind.Qtde, "10");
  // Summed across both contracts: robot 0 brings 5 WIN and robot 2 brings 10 IND.
  EXPECT_EQ(e.variantes[2].lvxQt, "15");
  EXPECT_EQ(e.variantes[2].lvxRobos, "2");
  EXPECT_EQ(e.grupos[0].l2Nro, "1");
  EXPECT_EQ(e.tagTimerEnt, "1");
  // The layout holds a list position and the state the item's text. Position 30 is "30 Min" here,
  // as 120 is "120 Min" in the reset test.
  EXPECT_EQ(e.cboTimerEnt, "30 Min");
  EXPECT_EQ(e.optStats, 2);
}

TEST(LayoutEstadoVX, ZerarEsvaziaAsTabelasEGuardaOTimerDeEntrada) {
  EstadoGerenciadorVX e;
  AplicaLayoutVX(e, Completo());
  // The order data and money labels from here on are set by hand, so the reset is also tested on
  // what the manager gathers while running.
  e.robos[3].venda.num = "123";
  e.robos[3].compra.status = "4";
  e.lblFinGlobal = "R$ 1.500";
  e.lblMaxRS = "1500";
  ZeraLayoutVX(e);
  EXPECT_EQ(e.lblMaxRS, "0");
  for (const LinhaRoboVX& r : e.robos) {
    EXPECT_FALSE(r.emUso);
    EXPECT_TRUE(r.rNome.empty() && r.rQtde.empty() && r.rPapel.empty());
    EXPECT_EQ(r.lStatus, "OFF");
  }
  EXPECT_TRUE(e.robos[3].venda.num.empty());
  EXPECT_TRUE(e.robos[3].compra.status.empty());
  for (const GrupoStopVX& g : e.grupos) {
    EXPECT_FALSE(g.configurado);
    EXPECT_EQ(g.fLoss, "0");
  }
  EXPECT_EQ(e.win.Qtde, "0");
  EXPECT_EQ(e.variantes[6].lvxRobos, "0");
  EXPECT_FALSE(e.chkEscudo);
  // Back to the preset, not emptied; the layout opened above had "95%".
  EXPECT_EQ(e.cboEscudo, "10%");
  EXPECT_EQ(e.optStats, 0);
  EXPECT_EQ(e.lblFinGlobal, "R$ -");
  // The entry timer is the exception to the reset: it stays on, with the 120 minutes of the opened
  // layout.
  EXPECT_EQ(e.tagTimerEnt, "1");
  EXPECT_EQ(e.cboTimerEnt, "120 Min");
  // And a reset manager's layout is the empty one, but for the "At.Qt"
  // captions, which the reset only hides.
  LayoutVX zerado = LayoutDoEstadoVX(e);
  // Robot 1 had 10 IND, and its caption outlives the reset even though its row is no longer in
  // use.
  EXPECT_EQ(zerado.robos[1].lAtQt, "I10");
  for (RoboLayoutVX& r : zerado.robos) r.lAtQt.clear();
  // Only robots and groups are compared. The whole layouts would differ, since the entry timer is
  // kept.
  EXPECT_TRUE(zerado.robos == Vazio().robos);
  EXPECT_TRUE(zerado.grupos == Vazio().grupos);
}

TEST(LayoutEstadoVX, OEstadoSalvoEAbertoVoltaComoEstava) {
  EstadoGerenciadorVX e;
  AplicaLayoutVX(e, Completo());
  // The reference is the state's own layout, not Completo(), because opening already changes
  // values: a contract "WINZ26" is held as "WIN".
  const LayoutVX antes = LayoutDoEstadoVX(e);
  // A second, fresh manager, so that nothing left over in the first can make the comparison pass.
  EstadoGerenciadorVX outro;
  const LeituraLayoutVX lido = LeArquivoLayoutVX(ArquivoLayoutVX(antes));
  ASSERT_TRUE(lido.layout) << lido.erro;
  AplicaLayoutVX(outro, *lido.layout);
  EXPECT_TRUE(LayoutDoEstadoVX(outro) == antes);
}

}  // namespace
}  // namespace qv::teste_layout_vx
