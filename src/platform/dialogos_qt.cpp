/*
 * Shows message, input and file boxes with Qt and turns what the user did into the plain types of
 * Dialogos. Each DialogosQt method asks PodeMostrar first, then builds its dialog, runs it modally
 * and converts the result. A message box carries each answer as a property on its button, written
 * by MontaCaixaMensagem and read by RespostaDaCaixa after closing. File boxes show the Windows
 * filter through FiltroParaQt; a save also finds its extension by the chosen type's position, so
 * Qt's list must keep the order of the Windows filter.
 */
#include "platform/dialogos_qt.h"

#include "platform/texto_qt.h"
#include "platform/textos.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>
#include <vector>

namespace qv {
namespace {

// Keeps empty pieces, since callers find descriptions and patterns by position: "a||b" gives three
// parts and an empty text gives one empty part. The parts are views into `s`, which must outlive
// them.
std::vector<std::string_view> Divide(std::string_view s, char sep) {
  std::vector<std::string_view> partes;
  size_t inicio = 0;
  for (;;) {
    const size_t p = s.find(sep, inicio);
    partes.push_back(s.substr(inicio, p == std::string_view::npos ? std::string_view::npos : p - inicio));
    if (p == std::string_view::npos) return partes;
    inicio = p + 1;
  }
}

// "*.zbl;*.ZBL" -> "*.zbl *.ZBL"; "*.*" -> "*"; nothing -> "*".
std::string PadroesParaQt(std::string_view padroes) {
  std::string r;
  for (std::string_view p : Divide(padroes, ';')) {
    p = AparaBrancos(p);
    if (p.empty()) continue;
    if (!r.empty()) r += ' ';
    r += p == "*.*" ? std::string_view("*") : p;
  }
  return r.empty() ? "*" : r;
}

// The description without a trailing "(...)" pattern list.
std::string_view DescricaoSemPadroes(std::string_view desc) {
  // "Layout (*.zbl)" gives "Layout"; a closing parenthesis with no opening one leaves the text
  // whole.
  desc = AparaBrancos(desc);
  if (!desc.empty() && desc.back() == ')') {
    const size_t abre = desc.rfind('(');
    if (abre != std::string_view::npos) desc = AparaBrancos(desc.substr(0, abre));
  }
  return desc;
}

QString TextoNaTela(std::string_view s) { return Q(QuebrasParaQt(s)); }

// Paths use QFile's file name encoding, not the text conversion of Q; CaminhoDoQt is the way back.
QString CaminhoQt(std::string_view s) {
  return QFile::decodeName(QByteArray(s.data(), static_cast<qsizetype>(s.size())));
}

std::string CaminhoDoQt(const QString& s) { return QFile::encodeName(s).toStdString(); }

// Written and read under this one name; if the two differed, every box would give the backing-out
// answer.
constexpr const char* kPropriedadeResposta = "qvResposta";

// Modal windows need a QApplication; without one nothing is shown.
bool PodeMostrar() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// The standard button gives Qt the role, and with it the place in the row; its text is then
// replaced by RotuloBotao.
QMessageBox::StandardButton BotaoQt(RespostaMsg r) {
  switch (r) {
    case RespostaMsg::Ok: return QMessageBox::Ok;
    case RespostaMsg::Cancelar: return QMessageBox::Cancel;
    case RespostaMsg::Abortar: return QMessageBox::Abort;
    case RespostaMsg::Repetir: return QMessageBox::Retry;
    case RespostaMsg::Ignorar: return QMessageBox::Ignore;
    case RespostaMsg::Sim: return QMessageBox::Yes;
    case RespostaMsg::Nao: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The letter after "&" is the button's keyboard shortcut.
QString RotuloBotao(RespostaMsg r) {
  switch (r) {
    case RespostaMsg::Ok: return QStringLiteral("OK");
    case RespostaMsg::Cancelar: return QStringLiteral("Cancelar");
    case RespostaMsg::Abortar: return QStringLiteral("&Abortar");
    case RespostaMsg::Repetir: return QStringLiteral("&Repetir");
    case RespostaMsg::Ignorar: return QStringLiteral("&Ignorar");
    case RespostaMsg::Sim: return QStringLiteral("&Sim");
    case RespostaMsg::Nao: return QStringLiteral("&Não");
  }
  return {};
}

QMessageBox::Icon IconeQt(IconeMsg i) {
  switch (i) {
    case IconeMsg::Nenhum: return QMessageBox::NoIcon;
    case IconeMsg::Critico: return QMessageBox::Critical;
    case IconeMsg::Pergunta: return QMessageBox::Question;
    case IconeMsg::Exclamacao: return QMessageBox::Warning;
    case IconeMsg::Informacao: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

void RotulosEmPortugues(QFileDialog& d, bool salvar) {
  // Qt's own dialog on every desktop: its labels can be set, and its file
  // name box takes a whole typed path the same way everywhere.
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setObjectName(salvar ? "dlgSalvarArquivo" : "dlgAbrirArquivo");
  d.setLabelText(QFileDialog::LookIn, QStringLiteral("Examinar:"));
  d.setLabelText(QFileDialog::FileName, QStringLiteral("Nome do arquivo:"));
  d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
  d.setLabelText(QFileDialog::Accept, salvar ? QStringLiteral("Salvar") : QStringLiteral("Abrir"));
  d.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

}  // namespace

std::string ExtensaoPadrao(std::string_view filtroWindows, size_t tipo) {
  const auto partes = Divide(filtroWindows, '|');
  // Type `tipo` has its description at 2 * tipo and its patterns at 2 * tipo + 1, so type 1 needs
  // at least four parts.
  if (partes.size() < 2 * tipo + 2) return {};
  const std::string_view padroes = partes[2 * tipo + 1];
  const std::string_view primeiro = AparaBrancos(padroes.substr(0, padroes.find(';')));
  if (primeiro.size() < 3 || primeiro.substr(0, 2) != "*.") return {};
  const std::string_view ext = primeiro.substr(2);
  // Refuses what is not one plain extension: "*.*" leaves "*" here and "*.tar.gz" leaves "tar.gz",
  // and both give none.
  if (ext.find_first_of("*?.[ ") != std::string_view::npos) return {};
  return std::string(ext);
}

std::string ComExtensaoDoTipo(std::string_view caminho, std::string_view filtroWindows, size_t tipo) {
  const std::string ext = ExtensaoPadrao(filtroWindows, tipo);
  if (ext.empty()) return std::string(caminho);
  // A dot inside the name ("... 17.47.53") is no file type: only an ending
  // that one of the filter's types names is kept as the user's choice.
  const std::string nome = MinusculasAscii(caminho.substr(caminho.find_last_of('/') + 1));
  // The odd parts are the patterns, and those of every type count, not just the chosen one's. With
  // type 0 of "A|*.esp|B|*.txt", "meu.txt" is kept while "meu.dat" becomes "meu.dat.esp".
  const auto partes = Divide(filtroWindows, '|');
  for (size_t i = 1; i < partes.size(); i += 2)
    for (const auto& padrao : Divide(partes[i], ';')) {
      // For "*.esp" the last four characters of the name are compared with ".esp", ignoring ASCII
      // case. The name must be longer than that, so a bare ".esp" still gets the extension. "*.*"
      // is compared literally and does not keep every name.
      const std::string p = MinusculasAscii(AparaBrancos(padrao));
      if (p.size() > 2 && p.substr(0, 2) == "*." && nome.size() > p.size() - 1 &&
          nome.compare(nome.size() - (p.size() - 1), std::string::npos, p, 1) == 0)
        return std::string(caminho);
    }
  return std::string(caminho) + "." + ext;
}

std::string FiltroParaQt(std::string_view filtroWindows) {
  if (AparaBrancos(filtroWindows).empty()) return {};
  const auto partes = Divide(filtroWindows, '|');
  std::string r;
  for (size_t i = 0; i < partes.size(); i += 2) {
    std::string_view desc = partes[i];
    std::string padroes;
    if (i + 1 < partes.size()) {
      padroes = PadroesParaQt(partes[i + 1]);
    } else {
      // A description left without its pattern: use the patterns it shows.
      const std::string_view d = AparaBrancos(desc);
      const size_t abre = d.rfind('(');
      // Takes what lies between the parentheses: in "Layout (*.zbl)" the size is 14 and `abre` is
      // 7, so the length is 14 - 7 - 2 = 5, "*.zbl".
      padroes = (!d.empty() && d.back() == ')' && abre != std::string_view::npos)
                    ? PadroesParaQt(d.substr(abre + 1, d.size() - abre - 2))
                    : "*";
    }
    desc = DescricaoSemPadroes(desc);
    // Only the last part can be dropped here, so the entries before it keep the type numbers that
    // SalvaArquivo looks up.
    if (desc.empty() && padroes == "*" && i + 1 >= partes.size()) continue;  // trailing "|"
    if (!r.empty()) r += ";;";
    if (!desc.empty()) {
      r += desc;
      r += ' ';
    }
    r += '(' + padroes + ')';
  }
  return r;
}

std::string QuebrasParaQt(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (size_t i = 0; i < texto.size(); ++i) {
    // A CR and the LF after it count as one break, so "\r\r\n" gives two.
    if (texto[i] == '\r') {
      r += '\n';
      if (i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      r += texto[i];
    }
  }
  return r;
}

std::unique_ptr<QMessageBox> MontaCaixaMensagem(std::string_view texto, std::string_view titulo,
                                                BotoesMsg botoes, IconeMsg icone, int botaoPadrao) {
  // Starts with no buttons, as the loop below adds those of the set.
  auto caixa = std::make_unique<QMessageBox>(IconeQt(icone), Q(titulo), TextoNaTela(texto),
                                             QMessageBox::NoButton, QApplication::activeWindow());
  // Without this Qt would guess the format, and a text that looks like HTML would be shown as
  // markup.
  caixa->setTextFormat(Qt::PlainText);
  const auto respostas = RespostasDoConjunto(botoes);
  const RespostaMsg desistencia = RespostaDeDesistencia(botoes);
  for (size_t i = 0; i < respostas.size(); ++i) {
    QPushButton* b = caixa->addButton(BotaoQt(respostas[i]));
    b->setText(RotuloBotao(respostas[i]));
    b->setProperty(kPropriedadeResposta, static_cast<int>(respostas[i]));
    // An out-of-range default falls back to the first button.
    const bool padrao = botaoPadrao >= 1 && static_cast<size_t>(botaoPadrao) <= respostas.size()
                            ? i + 1 == static_cast<size_t>(botaoPadrao)
                            : i == 0;
    if (padrao) caixa->setDefaultButton(b);
    // Esc or closing the window then counts as a click on this button, so RespostaDaCaixa finds
    // its answer like any other.
    if (respostas[i] == desistencia) caixa->setEscapeButton(b);
  }
  return caixa;
}

RespostaMsg RespostaDaCaixa(const QMessageBox& caixa, BotoesMsg botoes) {
  const QAbstractButton* b = caixa.clickedButton();
  // No clicked button, or one without the property, leaves `v` invalid and gives the backing-out
  // answer.
  const QVariant v = b ? b->property(kPropriedadeResposta) : QVariant();
  return v.isValid() ? static_cast<RespostaMsg>(v.toInt()) : RespostaDeDesistencia(botoes);
}

RespostaMsg DialogosQt::Mensagem(std::string_view texto, std::string_view titulo, BotoesMsg botoes,
                                 IconeMsg icone, int botaoPadrao) {
  if (!PodeMostrar()) return RespostaDeDesistencia(botoes);
  auto caixa = MontaCaixaMensagem(texto, titulo, botoes, icone, botaoPadrao);
  caixa->exec();
  return RespostaDaCaixa(*caixa, botoes);
}

std::optional<std::string> DialogosQt::Entrada(std::string_view pergunta, std::string_view titulo,
                                               std::string_view padrao) {
  if (!PodeMostrar()) return std::nullopt;
  QInputDialog d(QApplication::activeWindow());
  d.setInputMode(QInputDialog::TextInput);
  d.setWindowTitle(Q(titulo));
  d.setLabelText(TextoNaTela(pergunta));
  d.setTextValue(Q(padrao));
  d.setOkButtonText(QStringLiteral("OK"));
  d.setCancelButtonText(QStringLiteral("Cancelar"));
  // An empty text that was accepted comes back as "", apart from the nullopt of a cancel.
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.textValue().toStdString();
}

std::string DialogosQt::AbreArquivo(std::string_view titulo, std::string_view filtro,
                                    std::string_view pasta) {
  if (!PodeMostrar()) return {};
  QFileDialog d(QApplication::activeWindow(), Q(titulo), CaminhoQt(pasta),
                QString::fromStdString(FiltroParaQt(filtro)));
  d.setAcceptMode(QFileDialog::AcceptOpen);
  // One file only, and it must exist: the dialog does not accept a typed name that is missing.
  d.setFileMode(QFileDialog::ExistingFile);
  RotulosEmPortugues(d, false);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return CaminhoDoQt(d.selectedFiles().front());
}

std::string DialogosQt::SalvaArquivo(std::string_view titulo, std::string_view filtro,
                                     std::string_view pasta, std::string_view nomeSugerido) {
  if (!PodeMostrar()) return {};
  QFileDialog d(QApplication::activeWindow(), Q(titulo), CaminhoQt(pasta),
                QString::fromStdString(FiltroParaQt(filtro)));
  d.setAcceptMode(QFileDialog::AcceptSave);
  d.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets the filter's, as the program's
  // own readers look for it (a study exported as "meu" could not be imported).
  d.setDefaultSuffix(QString::fromStdString(ExtensaoPadrao(filtro)));
  // Keeps the suffix in step when the user changes the type; the call above covers the type shown
  // first. The lambda owns a copy of the filter, and the connection ends with `d`, which it holds
  // by reference. A type not found counts as type 0.
  QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d, f = std::string(filtro)](const QString& tipo) {
    const auto n = d.nameFilters().indexOf(tipo);
    d.setDefaultSuffix(QString::fromStdString(ExtensaoPadrao(f, n < 0 ? 0 : static_cast<size_t>(n))));
  });
  RotulosEmPortugues(d, true);
  if (!nomeSugerido.empty()) d.selectFile(CaminhoQt(nomeSugerido));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  // Qt adds the default suffix only to a name that has none, and it takes the "53" of "x 17.47.53"
  // for one. ComExtensaoDoTipo settles those names: with "*.esp" chosen, this one becomes "x
  // 17.47.53.esp".
  const auto tipo = d.nameFilters().indexOf(d.selectedNameFilter());
  return ComExtensaoDoTipo(CaminhoDoQt(d.selectedFiles().front()), filtro,
                           tipo < 0 ? 0 : static_cast<size_t>(tipo));
}

}  // namespace qv
