#pragma once

#include "engine/ViewState.h"

/// One view's wish for a downloaded picture: a social-network user's, or else the one at an address.
class RemotePicture : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString socialId MEMBER socialId_ NOTIFY wishChanged FINAL)
    Q_PROPERTY(QString address MEMBER address_ NOTIFY wishChanged FINAL)

    /// Empty until the picture has arrived, and for good if it never does.
    OBSERVABLE(QString, source)

public:
    explicit RemotePicture(QObject* parent = nullptr);

signals:
    void wishChanged();

private:
    QString wantedAddress() const;
    void showWhatIsKnown();

    QString socialId_;
    QString address_;
};
