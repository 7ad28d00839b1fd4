/*
 * Hands a page, folder or document to the desktop's opener in a child process and warns the user
 * when that fails. AbreNoDesktop picks the program, starts it and returns; the process's signals
 * later decide whether Avisa shows the text TextoNaoAbriu builds. Each process object is released
 * once its outcome is known.
 */
#include "menus/abre_no_desktop.h"
#include "menus/despacho_menus.h"

#include "platform/dialogos.h"
#include "platform/execucao.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdlib>

namespace qv {

namespace {

void Avisa(const std::string& alvo, std::string_view oQue) {
  CaixasDosMenus().Mensagem(TextoNaoAbriu(alvo, oQue), "Advertência", BotoesMsg::Ok, IconeMsg::Exclamacao);
}

}  // namespace

std::string TextoNaoAbriu(std::string_view alvo, std::string_view oQue) {
  return "Não foi possível abrir " + std::string(oQue) + ":\r\n\r\n" + std::string(alvo) +
         "\r\n\r\nNenhum programa do sistema (navegador ou gerenciador de arquivos) aceitou abri-la.";
}

void AbreNoDesktop(const std::string& alvo, std::string_view oQue) {
  const char* escolhido = std::getenv("QUORVEX_XDG_OPEN");
  const std::string abridor = escolhido && *escolhido ? std::string(escolhido) : ProcuraNoPath("xdg-open");
  if (alvo.empty() || abridor.empty()) {
    Avisa(alvo, oQue);
    return;
  }
  // xdg-open reads a leading "-" as one of its options.
  const std::string argumento = alvo.front() == '-' ? "./" + alvo : alvo;
  // Owned by the application, since the process outlives this call.
  auto* p = new QProcess(QCoreApplication::instance());
  p->setProgram(QString::fromStdString(abridor));
  p->setArguments({QString::fromStdString(argumento)});
  p->setStandardOutputFile(QProcess::nullDevice());
  p->setStandardErrorFile(QProcess::nullDevice());
  const std::string texto(oQue);
  // The handler may stay until the browser it started ends: the answer comes
  // when it ends, and the command returns at once.
  QObject::connect(p, &QProcess::errorOccurred, p, [p, alvo, texto](QProcess::ProcessError e) {
    // A crash raises this error and then finished as well; acting on FailedToStart alone, after
    // which finished never comes, warns the user once.
    if (e != QProcess::FailedToStart) return;
    Avisa(alvo, texto);
    p->deleteLater();
  });
  QObject::connect(p, &QProcess::finished, p, [p, alvo, texto](int codigo, QProcess::ExitStatus estado) {
    if (codigo != 0 || estado != QProcess::NormalExit) Avisa(alvo, texto);
    p->deleteLater();
  });
  p->start();
}

}  // namespace qv
