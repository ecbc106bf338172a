#pragma once

#include "engine/ViewState.h"

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

/// One view's wish for a downloaded picture: a social-network user's, or else the one at an address.
///
/// A picture may arrive long after it was asked for, when the view that asked is gone. A view that QML lets
/// go, such as a closed panel or a list's row, is taken out of its window at once but deleted only later,
/// and in between nothing may be written into it. So the wish is held by the item that the picture sits in,
/// and lasts only while that item is in a window: an item that leaves it neither asks nor hears of
/// arrivals, and one that comes back asks again. Outside QML, the picture is its own holder.
class RemotePicture : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString socialId MEMBER socialId_ NOTIFY wishChanged FINAL)
    Q_PROPERTY(QString address MEMBER address_ NOTIFY wishChanged FINAL)

    /// Empty until the picture has arrived, and for good if it never does.
    OBSERVABLE(QString, source)

public:
    explicit RemotePicture(QObject* parent = nullptr);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void wishChanged();

private:
    bool isHeld() const;
    QString wantedAddress() const;
    void showWhatIsKnown();

    QString socialId_;
    QString address_;
    /// The item that the picture sits in, if it is in one.
    QPointer<QQuickItem> holder_;
};
